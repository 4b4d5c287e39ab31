/*
 * Combines the saved unlock with a temporary tutorial restriction and applies the result to the
 * button and its animation. OnCreated works out isAvailable, the first frame shows it, and later
 * changes pass through RefreshState. Listeners of AvailabilityChanged hear of changes to the
 * unlock, not of tutorial restrictions.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ActivenessState.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(Ui_Dock_ActivenessState, SavedSwitch) {
    FIELDS(soCommand_Player, panelTypeSo, activeByDefault, targetButton, buttonAnimationController, activeStateName,
           inactiveStateName);
    OPERATIONS(Activeness, SetTutorialAllowed, ClearTutorialRestriction);
}

void Ui_Dock_ActivenessState::OnCreated() {
    SavedSwitch::OnCreated();
    // Only the tutorial unlocks pages, so once it is over a lost or damaged key would lock one for ever.
    const auto tutorial = Scene::Find<GeneralManager_Tutorial>();
    const bool isUnlocked = tutorial && tutorial->IsOver() ? !IsSavedOff() : Load().value_or(activeByDefault);
    // DevelopmentMode opens the page for this run without saving anything here.
    isAvailable = soCommand_Player->DevelopmentMode || isUnlocked;
}

void Ui_Dock_ActivenessState::OnEnabled() {
    // Enabling before the first frame changes nothing; OnFirstFrame does the first refresh, and
    // later enabling applies the state again.
    if (isStarted)
        RefreshState();
}

void Ui_Dock_ActivenessState::OnFirstFrame() {
    isStarted = true;
    RefreshState();
}

void Ui_Dock_ActivenessState::Activeness(bool state) {
    const bool wasAvailable = std::exchange(isAvailable, state);
    // Saves even when the value is unchanged, since DevelopmentMode may have made isAvailable true
    // over a saved lock. The event is raised last, when listeners can already read the new state.
    Save(state);
    RefreshState();
    if (state != wasAvailable)
        AvailabilityChanged.Raise(this);
}

void Ui_Dock_ActivenessState::SetTutorialAllowed(bool allowed) {
    // Replaces availability in both directions: allowed makes even a locked page's button
    // pressable, and not allowed blocks an unlocked one.
    tutorialRestrictionActive = true;
    tutorialAllowed = allowed;
    Log::Info("{} | Tutorial Allowed = {}", Owner().name, allowed);
    RefreshState();
}

void Ui_Dock_ActivenessState::ClearTutorialRestriction() {
    tutorialRestrictionActive = false;
    tutorialAllowed = true;
    RefreshState();
}

void Ui_Dock_ActivenessState::RefreshState() {
    if (targetButton)
        targetButton->SetInteractable(IsInteractable());
    if (buttonAnimationController)
        PlayAvailabilityState();
}

// The button of the open page keeps its chosen look for as long as that page is available.
void Ui_Dock_ActivenessState::PlayAvailabilityState() {
    if (buttonAnimationController->IsSelected(panelTypeSo)) {
        if (isAvailable)
            return;
        // Drops the selection first, so a page locked while open can take the inactive look below.
        buttonAnimationController->ClearSelection();
    }
    buttonAnimationController->PlayStateForPanel(panelTypeSo, isAvailable ? activeStateName : inactiveStateName);
}
