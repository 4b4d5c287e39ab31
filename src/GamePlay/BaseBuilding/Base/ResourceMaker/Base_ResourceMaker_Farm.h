#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

class FarmSprites_So;
class SingleFarm_ResourceMaker;
class Sprite;

// The slot of one plot.
struct FarmConfig : SlotConfig {
    Ref<SingleFarm_ResourceMaker> Farm_ResourceMaker;
};

// The farm, whose slots are plots in the world.
class Base_ResourceMaker_Farm : public ResourceMaker {
public:
    std::vector<Ref<ResourcesToProduce>> AvailableResourcesToProduce;
    Ref<::FarmSprites_So> FarmSprites_So;
    // The panel's picture.
    Ref<Sprite> Character;

    // The plots add themselves as they are created. Saved records rely on that order.
    std::vector<Ref<FarmConfig>> FarmConfigs;

    std::vector<Ref<ResourcesToProduce>> Products() const override { return AvailableResourcesToProduce; }
    std::vector<Ref<SlotConfig>> Slots() override { return {FarmConfigs.begin(), FarmConfigs.end()}; }
    std::string SlotKeyOf(const SlotConfig& slot) const override;

protected:
    void OnCreated() override;
    GameObject& PlaceOf(SlotConfig& slot) override;
    void Collected(SlotConfig& slot) override;
};
