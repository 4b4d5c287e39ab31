/*
 * Keeps the list of live bases, without duplicates, and searches it by name and level.
 */
#include "DataAssets/BaseBuilding/Base/AllBase_So.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"

DESCRIBE(AllBase_So, SharedAsset) {}

void AllBase_So::AddBase(const Ref<Base_DataContainer>& base) {
    if (std::ranges::find(AllExistingBases, base) == AllExistingBases.end())
        AllExistingBases.push_back(base);
}

void AllBase_So::RemoveBase(const Ref<Base_DataContainer>& base) {
    std::erase(AllExistingBases, base);
}

void AllBase_So::ClearAllBase() {
    AllExistingBases.clear();
}

// One entry must match on both counts: a base at level 3 answers yes for level 2 and no for level
// 4. An empty list answers no.
bool AllBase_So::HasReached(std::string_view baseName, int level) const {
    return std::ranges::any_of(AllExistingBases, [&](const Ref<Base_DataContainer>& base) {
        return base->BaseName == baseName && base->BaseLevel >= level;
    });
}
