/*
 * Makes a click on this button ask the collection's handler for its item buttons; no slot is
 * passed, unlike with the buttons of the cosmetic slots.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemInventory_CosButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_ItemInventory_CosButton, Component) {
    FIELDS(soCommand_ItemInventoryHandler);
}

void Ui_ItemInventory_CosButton::OnFirstFrame() {
    GetComponent<Button>()->Clicked.Add(this,
                                        [this] { soCommand_ItemInventoryHandler->Button_ItemButtonGeneration(); });
}
