/*
 * Describes a collection item's fields, leaving out IsPurchased, which lives in memory only.
 */
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"

DESCRIBE(ItemInventory_So, Asset) {
    FIELDS(Name, IsLocked, ItemPrefab, ItemReference, ItemCount, UiButtonPrefab, Cost, ItemSprite, Title);
}
