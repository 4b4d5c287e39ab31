#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Structure_SaveLoadForBase.h"

using Level = Ref<Base_DataContainer>;

// The level templates that a new game's village is made of.
inline std::vector<Level> FirstLevels() {
    std::vector<Level> levels;
    for (const auto& place : Assets().FindScene("BaseBuilding 1")->GetComponentsInChildren<Structure_SaveLoadForBase>())
        levels.push_back(Assets().FindTemplate(place->baseReference.key)->GetComponent<Base_DataContainer>());
    return levels;
}

// Base by base, each from its first level to its last.
inline std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    for (Level level : FirstLevels()) {
        for (; level; level = level->NextBasePrefab) {
            if (std::ranges::count(levels, level) > 0)
                throw std::logic_error(level->DebugName() + " is reached twice");
            levels.push_back(level);
        }
    }
    return levels;
}
