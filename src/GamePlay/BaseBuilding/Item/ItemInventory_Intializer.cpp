/*
 * On its first frame, adds the item named by the ItemInventory_DataContainer on the same object,
 * which must be there, to the shared AllPurchasedItemInventory list.
 */
#include "GamePlay/BaseBuilding/Item/ItemInventory_Intializer.h"

#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"

DESCRIBE(ItemInventory_Intializer, Component) {
    FIELDS(allItemInventory_So);
}

void ItemInventory_Intializer::OnFirstFrame() {
    allItemInventory_So->AllPurchasedItemInventory.push_back(
        GetComponent<ItemInventory_DataContainer>()->itemInventory_So);
}
