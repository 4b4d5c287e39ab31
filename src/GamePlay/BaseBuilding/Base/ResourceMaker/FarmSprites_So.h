#pragma once

#include <span>

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class Sprite;

// How one crop looks as it grows.
struct GrowSprite {
    Ref<EnumSo_ResourceType> ResourceType;
    // Sprite for each growth stage.
    std::vector<Ref<Sprite>> Sprites;
    // Percent required for each sprite index.
    std::vector<std::uint8_t> Percents;
};
BOOST_DESCRIBE_STRUCT(GrowSprite, (), (ResourceType, Sprites, Percents))

// The growth pictures of all crops.
class FarmSprites_So : public SharedAsset {
public:
    std::vector<GrowSprite> GrowSprites;

    // Null for a crop without pictures.
    const GrowSprite* Find(const Ref<EnumSo_ResourceType>& crop) const;

    void Validate() const override;
};

// The last stage whose threshold a progress of 0 to 1 has reached, or else the first.
std::size_t GrowthStage(float progress, std::span<const std::uint8_t> percents);
