#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

class Sprite;

// A workshop: any of its products in any of its slots.
class Base_ResourceMaker_Simple : public ResourceMaker {
public:
    SlotList slotConfigs;
    std::vector<Ref<ResourcesToProduce>> AvailableResourcesToProduce;
    // The panel's header.
    std::string ResourceMakerName;
    Ref<Sprite> Character;
    Ref<Sprite> Header;

    std::vector<Ref<ResourcesToProduce>> Products() const override { return AvailableResourcesToProduce; }
    std::vector<Ref<SlotConfig>> Slots() override;
    std::string SlotKeyOf(const SlotConfig& slot) const override;

protected:
    void OnCreated() override;
};
