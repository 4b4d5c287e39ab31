/*
 * Connects a collection item's button to the handler that previews it.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemInventoryButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_ItemInventoryButton, Component) {
    FIELDS(soCommand_ItemInventoryHandler, _Button);
}

void Ui_ItemInventoryButton::OnFirstFrame() {
    // The enabled state is tested just this once, so a button disabled now stays without a
    // listener. The item is read at the click.
    if (_Button->IsEnabled())
        _Button->Clicked.Add(this,
                             [this] { soCommand_ItemInventoryHandler->Button_ItemPreviewSelect(ItemInventory_So); });
}
