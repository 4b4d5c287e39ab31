/*
 * Finds a crop's growth pictures and turns its progress into a stage, the index of the sprite to
 * show.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/FarmSprites_So.h"

#include <cmath>

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"

DESCRIBE(FarmSprites_So, Asset) {
    FIELDS(GrowSprites);
}

const GrowSprite* FarmSprites_So::Find(const Ref<EnumSo_ResourceType>& crop) const {
    const auto found =
        std::ranges::find_if(GrowSprites, [&](const GrowSprite& entry) { return entry.ResourceType == crop; });
    // Points into GrowSprites, so it is valid only until that list changes.
    return found == GrowSprites.end() ? nullptr : &*found;
}

void FarmSprites_So::Validate() const {
    // Without percents the stage is 0, so one sprite is the minimum; spare sprites are allowed.
    for (const GrowSprite& crop : GrowSprites)
        if (crop.Sprites.empty() || crop.Sprites.size() < crop.Percents.size())
            throw std::invalid_argument("a crop needs a sprite for each of its growth stages");
}

std::size_t GrowthStage(float progress, std::span<const std::uint8_t> percents) {
    // Halves go to the even neighbour.
    const float percent = std::nearbyint(progress * 100);
    std::size_t stage = 0;
    // The last match wins, so thresholds should ascend. With 0, 50 and 100, a progress of 0.496
    // rounds to 50 and gives stage 1.
    for (std::size_t i = 0; i < percents.size(); ++i)
        if (percent >= percents[i])
            stage = i;
    return stage;
}
