/*
 * Feeds the queued dialogues to the screen one after another. Several events lead to the same
 * attempt to start, which does nothing while a dialogue is showing, the queue is empty or the
 * tutorial is running. The finish event removes the front dialogue and tries the next, so the
 * queue keeps what is showing until then.
 */
#include "GamePlay/BaseBuilding/Dialogue/BaseBuildingManager_Dialogue.h"

#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(BaseBuildingManager_Dialogue, Component) {
    FIELDS(sharedDilogueSettings, dialogueFinished_EventSo, dialogueReadyToShow_EventSo, dialogueStarted_EventSo,
           tutorialStepCompleted_EventSo);
}

void BaseBuildingManager_Dialogue::OnEnabled() {
    Listen(dialogueFinished_EventSo->Onfinished, &BaseBuildingManager_Dialogue::startDialogue);
    Listen(dialogueReadyToShow_EventSo->OnReadyToShow, &BaseBuildingManager_Dialogue::startDialougeIfAvailable);
    Listen(tutorialStepCompleted_EventSo->OnCompleted, &BaseBuildingManager_Dialogue::StartAfterTutorialStep);
}

void BaseBuildingManager_Dialogue::OnFirstFrame() {
    isReady = true;
    startDialougeIfAvailable();
}

// Only a dialogue that has been read to its end leaves the queue: one that the game closes on comes again.
void BaseBuildingManager_Dialogue::startDialogue() {
    // A finish event that comes while nothing is showing must not remove a dialogue that was never
    // started.
    if (std::exchange(isShowing, false) && sharedDilogueSettings->HasItems())
        sharedDilogueSettings->Dequeue();
    startDialougeIfAvailable();
}

void BaseBuildingManager_Dialogue::startDialougeIfAvailable() {
    if (!isReady || isShowing || !sharedDilogueSettings->HasItems())
        return;
    if (const auto tutorial = Scene::Find<GeneralManager_Tutorial>(); tutorial && tutorial->IsRunning())
        return;
    // Set before the event is raised: the pager answers an empty dialogue reference with the
    // finish event, and startDialogue must then find isShowing true to take that entry off the
    // queue.
    isShowing = true;
    dialogueStarted_EventSo->Raise(sharedDilogueSettings->Peek());
}

// A step is announced just before the tutorial moves on.
Routine BaseBuildingManager_Dialogue::StartAfterTutorialStep() {
    // In the frame of the announcement IsRunning may still be true, and the start would be
    // refused.
    co_await NextFrame();
    startDialougeIfAvailable();
}
