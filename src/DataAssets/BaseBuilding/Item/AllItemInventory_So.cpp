/*
 * Describes only the items on offer; AllPurchasedItemInventory is gathered during the run.
 */
#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(AllItemInventory_So, SharedAsset) {
    FIELDS(AllAvailableItems);
}
