@I SoCommand_UiPanels
DESCRIBE(Ui_ResourcePanel_Motivation, Component) {
    FIELDS(soCommand_UiPanels);
}

void Ui_ResourcePanel_Motivation::OnCreated() {
    soCommand_UiPanels->MotivationWindow = Owner().Child(0);
}
