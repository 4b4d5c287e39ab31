@I SoCommand_UiPanels BaseSelected_EventSo BaseSelectionUiIntent Base_DataContainer
DESCRIBE(Ui_BaseSelected, Component) {
    FIELDS(BaseSelectedEvent, soCommand_UiPanels);
}

void Ui_BaseSelected::OnEnabled() {
    Listen(BaseSelectedEvent->OnEvent_BaseSelected, &Ui_BaseSelected::OnIntialize);
}

void Ui_BaseSelected::OnIntialize(const Ref<Base_DataContainer>& base) {
    if (BaseSelectionUiIntent::PreferShowCosItemPanel)
        return;
    soCommand_UiPanels->Open_BaseOptionPanel(base);
    soCommand_UiPanels->Open_ResourceMakerPanel(base);
}
