/*
 * Turns a base selection into a request to open a dock page. It listens to one event asset while
 * enabled and raises another, so it needs no reference to the menu itself.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_OpenInventoryOnInventoryBaseSelected.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"
#include "GamePlay/BaseBuilding/Selection/BaseSelectionUiIntent.h"

DESCRIBE(Ui_OpenInventoryOnInventoryBaseSelected, Component) {
    FIELDS(baseSelectedEvent, dockMenuOpenRequestedEvent, inventoryPanelType);
}

void Ui_OpenInventoryOnInventoryBaseSelected::OnEnabled() {
    Listen(baseSelectedEvent->OnEvent_BaseSelected, &Ui_OpenInventoryOnInventoryBaseSelected::HandleBaseSelected);
}

void Ui_OpenInventoryOnInventoryBaseSelected::HandleBaseSelected(const Ref<Base_DataContainer>& base) {
    // An empty selection opens nothing, and neither does one made while PreferShowCosItemPanel is
    // set; the flag is only read here.
    if (!base || BaseSelectionUiIntent::PreferShowCosItemPanel)
        return;
    // The storeroom is recognised by its component, not by a type or name.
    if (base->GetComponent<Base_Storeroom_InventoryManagement>())
        dockMenuOpenRequestedEvent->Raise(inventoryPanelType);
}
