#pragma once

#include "Engine/Prelude.h"

class DialogueFinished_EventSo;
class DialogueReadyToShow_EventSo;
class DialogueStarted_EventSo;
class SharedDilogueSettings;
class TutorialStepCompleted_EventSo;

// Starts the queued dialogues in the village, one at a time, and none before the tutorial is over. The one on screen
// leaves the queue when it has been read.
class BaseBuildingManager_Dialogue : public Component {
public:
    Ref<SharedDilogueSettings> sharedDilogueSettings;
    Ref<DialogueFinished_EventSo> dialogueFinished_EventSo;
    Ref<DialogueReadyToShow_EventSo> dialogueReadyToShow_EventSo;
    Ref<DialogueStarted_EventSo> dialogueStarted_EventSo;
    Ref<TutorialStepCompleted_EventSo> tutorialStepCompleted_EventSo;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void startDialogue();
    void startDialougeIfAvailable();
    Routine StartAfterTutorialStep();

    // Until the first frame the pager may not be listening yet.
    bool isReady = false;
    bool isShowing = false;
};
