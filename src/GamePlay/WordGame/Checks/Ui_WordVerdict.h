#pragma once

#include "Engine/Prelude.h"

class Animator;
class Event_OnLetterBoxClickedDown;
class Event_OnMainCircleClickedUp;
class SharedTargetWord_So;
class Text;

// Lets a released word linger and shows what came of it, for the player who has the sound off. The animator's states
// are "Hidden", "Found", "Extra", "Repeated" and "Wrong".
class Ui_WordVerdict : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<Event_OnLetterBoxClickedDown> onLetterBoxClickedDown;
    Ref<Event_OnMainCircleClickedUp> onMainCircleClickedUp;
    Ref<Animator> animator;
    Ref<Text> label;

protected:
    void OnEnabled() override;

private:
    void Show(const std::string& word);
    void Hide();
    std::string_view VerdictOn(const std::string& word) const;

    // Its own record, since the checks may hear of a word before or after it does.
    std::vector<std::string> tried;
};
