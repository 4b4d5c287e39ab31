#pragma once

#include "Engine/Prelude.h"

class EventSo_NewWordFound;
class LineRendererHandler;
class SharedTargetWord_So;
class WordGameLevel_So;

// On the first level only: a finger that traces a target word over and over, until the player has found one.
class Ui_HowToPlay : public Component {
public:
    Ref<WordGameLevel_So> wordGameLevel_So;
    Ref<SharedTargetWord_So> sharedTargetWord_So;
    Ref<EventSo_NewWordFound> eventSo_NewWordFound;
    Ref<LineRendererHandler> line;
    Ref<GameObject> finger;
    float secondsPerLetter = 0.55f;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine Demonstrate();
    void Hide() { Owner().SetActive(false); }
};
