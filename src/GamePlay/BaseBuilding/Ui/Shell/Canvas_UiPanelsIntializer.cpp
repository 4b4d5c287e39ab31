@I SoCommand_UiPanels
DESCRIBE(Canvas_UiPanelsIntializer, Component) {
    FIELDS(soCommand_UiPanels);
    OPERATIONS(resourcePanel, shopPanel, settingPanel, baseSelected);
}

void Canvas_UiPanelsIntializer::resourcePanel() {
    soCommand_UiPanels->Resources->SetActive(true);
}

void Canvas_UiPanelsIntializer::shopPanel() {
    soCommand_UiPanels->ShopPanel->SetActive(true);
}

void Canvas_UiPanelsIntializer::settingPanel() {
    soCommand_UiPanels->Setting->SetActive(true);
}

void Canvas_UiPanelsIntializer::baseSelected() {
    const SoCommand_UiPanels& panels = *soCommand_UiPanels;
    panels.IntialOptionPanel->SetActive(false);
    if (panels.Button_OpenCosItemPanel)
        panels.Button_OpenCosItemPanel->SetActive(false);
    panels.ShowCosItemPanel->SetActive(false);
    panels.showCosPanel->SetActive(false);
    panels.ShowItemPanel->SetActive(false);
    panels.CollectGeneratedResourcesPanel->SetActive(false);
}
