/*
 * Polls the primary touch each frame and turns the page of whichever pager the component refers
 * to, through one helper for both.
 */
#include "GamePlay/Shared/Dialogue/TouchDetectors.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "GamePlay/BaseBuilding/Dialogue/Ui_DialogueSystem_ShowSequentially.h"
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"

namespace {

void TurnPageOnTouch(DialoguePager& pager) {
    // True just in the frame of the press, so a finger held down turns one page.
    if (Input::PrimaryTouch().pressedThisFrame)
        pager.NextDialoguePage();
}

} // namespace

DESCRIBE(DialoguePrefab_TouchDetector, Component) {
    FIELDS(ui_DialogueSystem_ShowSequentially);
}
DESCRIBE(Tutorial_TouchDetector, Component) {
    FIELDS(tutorial_ShowDialogues);
}

void DialoguePrefab_TouchDetector::OnFrame() {
    TurnPageOnTouch(*ui_DialogueSystem_ShowSequentially);
}

void Tutorial_TouchDetector::OnFrame() {
    TurnPageOnTouch(*tutorial_ShowDialogues);
}
