@I SoCommand_UiPanels
DESCRIBE(Ui_BlackBackgroundController, Component) {
    FIELDS(soCommand_UiPanels);
}

void Ui_BlackBackgroundController::OnEnabled() {
    soCommand_UiPanels->Open_BlackBackground();
}

void Ui_BlackBackgroundController::OnDisabled() {
    soCommand_UiPanels->Close_BlackBackground();
}
