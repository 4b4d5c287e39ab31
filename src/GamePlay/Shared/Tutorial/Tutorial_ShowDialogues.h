#pragma once

#include "GamePlay/Shared/Dialogue/DialoguePager.h"

class GeneralManager_Tutorial;
class TutorialStepCompleted_EventSo;

// The dialogue box of one tutorial step. Closing it is what ends the step.
class Tutorial_ShowDialogues : public DialoguePager {
public:
    Ref<TutorialStepCompleted_EventSo> tutorialStepCompleted_EventSo;
    // The height of a page's decoration on the speaker's side.
    float detailPrefabOffset = -570;
    // Set by the manager when it creates the step.
    Ref<GeneralManager_Tutorial> generalManager_Tutorial;

    // From the first page.
    void StartShowing();
    // Plays "TutorialBoxDespawn", which must end by calling AnimationEvent_CloseTutorial.
    void CloseTutrial();
    void AnimationEvent_CloseTutorial();
    bool IsClosed() const { return isClosed; }

protected:
    void Close() override { CloseTutrial(); }
    Ref<GameObject> CreateDetail(const Dialogue& page) override;

private:
    bool isClosed = false;
};
