/*
 * Counts the homes that stand; unregistering at 0 leaves 0, so the next home counts as 1.
 */
#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(BaseMosque_So, SharedAsset) {}

void BaseMosque_So::RegisterHome() {
    ++HomeCount;
}

void BaseMosque_So::UnregisterHome() {
    HomeCount = std::max(HomeCount - 1, 0);
}
