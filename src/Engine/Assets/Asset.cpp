/*
 * Describes the two base types of assets, neither of which lists fields here.
 */
#include "Engine/Assets/Asset.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Asset, Object) {}
DESCRIBE(SharedAsset, Asset) {}
