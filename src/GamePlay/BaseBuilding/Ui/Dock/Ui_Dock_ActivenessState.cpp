@I Button EnumSo_DockMenu SoCommand_Player SoCommand_PlayerPrefs SavedSwitch Ui_ButtonAnimationController
DESCRIBE(Ui_Dock_ActivenessState, Component) {
    FIELDS(key, soCommand_PlayerPrefs, soCommand_Player, panelTypeSo, activeByDefault, targetButton,
           buttonAnimationController, activeStateName, inactiveStateName);
    OPERATIONS(Activeness, SetTutorialAllowed, ClearTutorialRestriction);
}

void Ui_Dock_ActivenessState::OnCreated() {
    const auto saved = soCommand_PlayerPrefs ? SavedSwitch::Load(*soCommand_PlayerPrefs, key) : std::nullopt;
    isAvailable = soCommand_Player->DevelopmentMode || saved.value_or(activeByDefault);
}

void Ui_Dock_ActivenessState::OnEnabled() {
    if (isStarted)
        RefreshState();
}

void Ui_Dock_ActivenessState::OnFirstFrame() {
    isStarted = true;
    RefreshState();
}

void Ui_Dock_ActivenessState::Activeness(bool state) {
    const bool wasAvailable = std::exchange(isAvailable, state);
    if (soCommand_PlayerPrefs)
        SavedSwitch::Save(*soCommand_PlayerPrefs, key, state);
    RefreshState();
    if (state != wasAvailable)
        AvailabilityChanged.Raise(this);
}

void Ui_Dock_ActivenessState::SetTutorialAllowed(bool allowed) {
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
        targetButton->interactable = IsInteractable();
    if (buttonAnimationController)
        buttonAnimationController->PlayStateForPanel(panelTypeSo, isAvailable ? activeStateName : inactiveStateName);
}
