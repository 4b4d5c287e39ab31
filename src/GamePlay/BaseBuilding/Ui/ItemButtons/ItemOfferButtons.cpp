/*
 * Passes a press on the buy or apply button to the handler of the list in use. Each button also
 * stores its own object in the shared panels command when it is created.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemOfferButtons.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "DataAssets/BaseBuilding/Item/SoCommand_ItemInventoryHandler.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/GameEvent/GameEvent.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(ItemOfferButton, Component) {
    FIELDS(soCommand_CosAndItemHandler, soCommand_ItemInventoryHandler, soCommand_UiPanels);
}

DESCRIBE(Ui_BuyButtonForItem, ItemOfferButton) {
    OPERATIONS(Button_Buy);
}

DESCRIBE(Ui_ApplyButtonForItem, ItemOfferButton) {
    FIELDS(gameEvent_UpgradeItem);
    OPERATIONS(Button_ApplyItem);
}

// The flag tells the handler which button was pressed: true for buying, false for applying. Each
// type other than Item goes to the collection's handler.
void ItemOfferButton::KeepPreview(bool isBuyButton) {
    if (soCommand_CosAndItemHandler->ItemType == E_ItemType::Item)
        soCommand_CosAndItemHandler->Button_ItemGameObjectGeneration(isBuyButton);
    else
        soCommand_ItemInventoryHandler->Button_ItemGameObjectGeneration(isBuyButton);
}

void Ui_BuyButtonForItem::OnCreated() {
    soCommand_UiPanels->Button_BuyItem = &Owner();
}

void Ui_ApplyButtonForItem::OnCreated() {
    soCommand_UiPanels->Button_ApplyItem = &Owner();
}

void Ui_ApplyButtonForItem::Button_ApplyItem() {
    // Comes before the event, so its listeners run after the handler has dealt with the preview.
    KeepPreview(false);
    gameEvent_UpgradeItem->Raise(Owner());
}
