#pragma once

#include "Engine/Prelude.h"

class EventSo_NewExtraWordFound;
class Event_OnMainCircleClickedUp;
class PlayAudio;
class SharedTargetWord_So;

// Checks each selection against the extra words that this visit has yet to find.
class SelectedExtraWordCorrectness : public Component {
public:
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<EventSo_NewExtraWordFound> eventSo_NewExtraWordFound;
    // Optional.
    Ref<PlayAudio> playAudio;
    Ref<Event_OnMainCircleClickedUp> OnMainCircleClickedUp;

    void CheckWord(const std::string& selected);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    std::vector<std::string> remainingExtraWords;
};
