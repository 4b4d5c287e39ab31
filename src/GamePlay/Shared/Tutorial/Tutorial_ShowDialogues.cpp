/*
 * Carries one step's box from its first page to the handover to the next step. Closing has two
 * halves: CloseTrutrial stops the paging and starts the animation, and the event at its end
 * reports the step and moves the manager on.
 */
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(Tutorial_ShowDialogues, DialoguePager) {
    FIELDS(tutorialStepCompleted_EventSo, detailPrefabOffset);
    OPERATIONS(StartShowing, CloseTutrial, AnimationEvent_CloseTutorial);
}

void Tutorial_ShowDialogues::StartShowing() {
    if (!DialougeSettings || isClosed)
        return;
    if (DialougeSettings->dialogues.empty())
        return Log::Error("Dialogue array is NULL or empty");
    ShowFirstPage();
}

Ref<GameObject> Tutorial_ShowDialogues::CreateDetail(const Dialogue& page) {
    const Ref<GameObject> made =
        Instantiate(page.PrefabDetail, page.CharacterSide == E_CharacterSide::Left ? left : right);
    made->transform.position.y = detailPrefabOffset;
    made->transform.rotation = 0;
    return made;
}

void Tutorial_ShowDialogues::CloseTutrial() {
    // Only the first call gets through, so the animation is started once. IsClosed is true from
    // here on, while the box is still leaving the screen.
    if (std::exchange(isClosed, true))
        return;
    StopPaging();
    animator_uiBox->Play("TutorialBoxDespawn");
    Log::Info("Playing TutorialBoxDespawn");
}

void Tutorial_ShowDialogues::AnimationEvent_CloseTutorial() {
    Log::Info("Start CloseTutrial()");
    // A listener's failure must not leave the player behind a closed step.
    Guarded(this, [&] {
        // Raised before GoNextLevel, so that listeners get the level of the step that has just
        // ended.
        tutorialStepCompleted_EventSo->Raise(generalManager_Tutorial->tutorialLevel,
                                             generalManager_Tutorial->StepCount());
    });
    DestroyDetail();
    generalManager_Tutorial->GoNextLevel();
    Log::Info("CloseTutrial()");
}
