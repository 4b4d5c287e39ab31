/*
 * Describes no fields, since AllPurchasedItems is filled during the run.
 */
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(AllItem_So, SharedAsset) {}
