/*
 * Finds the item behind a part by looking for either kind of button on the part's own object, so
 * that one part can serve both.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/ItemButtonPart.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemInventoryButton.h"

DESCRIBE(ItemButtonPart, Component) {
    FIELDS(soCommand_PlayerPrefs);
}

// Also empty while the button is there but has not been given its item.
Ref<Item_DataContainer> ItemButtonPart::Decoration() const {
    const auto* button = Owner().Peek<Ui_ItemButton>();
    return button ? button->item_DataContainer : nullptr;
}

Ref<ItemInventory_So> ItemButtonPart::CollectionItem() const {
    const auto* button = Owner().Peek<Ui_ItemInventoryButton>();
    return button ? button->ItemInventory_So : nullptr;
}
