@I BaseSelected_EventSo DockMenuOpenRequested_EventSo EnumSo_DockMenu BaseSelectionUiIntent Base_DataContainer Base_Storeroom_InventoryManagement
DESCRIBE(Ui_OpenInventoryOnInventoryBaseSelected, Component) {
    FIELDS(baseSelectedEvent, dockMenuOpenRequestedEvent, inventoryPanelType);
}

void Ui_OpenInventoryOnInventoryBaseSelected::OnEnabled() {
    Listen(baseSelectedEvent->OnEvent_BaseSelected, &Ui_OpenInventoryOnInventoryBaseSelected::HandleBaseSelected);
}

void Ui_OpenInventoryOnInventoryBaseSelected::HandleBaseSelected(const Ref<Base_DataContainer>& base) {
    if (!base || BaseSelectionUiIntent::PreferShowCosItemPanel)
        return;
    if (base->GetComponent<Base_Storeroom_InventoryManagement>())
        dockMenuOpenRequestedEvent->Raise(inventoryPanelType);
}
