/*
 * Describes the one field that ties an object to its collection item.
 */
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(ItemInventory_DataContainer, Component) {
    FIELDS(itemInventory_So);
}
