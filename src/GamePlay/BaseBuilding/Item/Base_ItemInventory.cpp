/*
 * Shows one collection item at ItemPosition, either applied or tried on. A preview hides the
 * applied object instead of destroying it, so that DropPreview can bring it back. Preview and
 * Apply both begin with DropPreview, so a second preview never joins the first.
 */
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"

DESCRIBE(Base_ItemInventory, Component) {
    FIELDS(ItemPosition, onPlaced);
}

void Base_ItemInventory::Preview(const ItemInventory_So& item) {
    DropPreview();
    SelectedPreviwItem = Spawn(item);
    if (CreatedItem)
        CreatedItem->Owner().SetActive(false);
}

void Base_ItemInventory::Apply(const ItemInventory_So& item) {
    DropPreview();
    // The first Apply leaves PreviousItem null, with nothing to destroy.
    PreviousItem = std::exchange(CreatedItem, Spawn(item));
    if (PreviousItem)
        PreviousItem->Owner().Destroy();
    itemInventory_So = CreatedItem->itemInventory_So;
}

void Base_ItemInventory::DropPreview() {
    if (const auto preview = std::exchange(SelectedPreviwItem, nullptr))
        preview->Owner().Destroy();
    if (CreatedItem)
        CreatedItem->Owner().SetActive(true);
}

Ref<ItemInventory_DataContainer> Base_ItemInventory::Spawn(const ItemInventory_So& item) const {
    return Instantiate(item.ItemPrefab, ItemPosition, ItemPosition->WorldPosition());
}
