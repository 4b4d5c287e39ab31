#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

class SinglePen_ResourceMaker;
class Sprite;

// One pen: its one product and its own slots.
struct PenConfig : Tracked {
    Ref<ResourcesToProduce> ResourceToProduce;
    // At least one once the base has loaded.
    SlotList SlotConfig;
    // In coins.
    std::uint8_t IncreaseSlotPrice = 0;
    std::uint8_t MaxSlotNumber = 0;
    // The panel's header.
    std::string ResourceMakerName;
    Ref<Sprite> Character;
    Ref<Sprite> Header;

    // The panel shows the current pen only while this is set, and empties it on closing.
    Ref<SinglePen_ResourceMaker> Pen_ResourceMaker;
};
BOOST_DESCRIBE_STRUCT(PenConfig, (),
                      (ResourceToProduce, SlotConfig, IncreaseSlotPrice, MaxSlotNumber, ResourceMakerName, Character,
                       Header))

// Serves every animal pen of its base.
class Base_ResourceMaker_Pen : public ResourceMaker {
public:
    // The pens add themselves as they are created. Saved records rely on that order.
    std::vector<Ref<PenConfig>> AllPenConfigs;
    // Empty until a pen is chosen.
    Ref<PenConfig> CurrentSelectedPenConfig;

    std::vector<Ref<ResourcesToProduce>> Products() const override;
    std::vector<Ref<SlotConfig>> Slots() override;
    std::string SlotKeyOf(const SlotConfig& slot) const override;
    SlotIndices TryGetPenSlotIndices(const SlotConfig& slot) const;

    // Makes the pen current. False when no object is given and none is found.
    bool SelectPen(const Ref<PenConfig>& pen, Ref<SinglePen_ResourceMaker> penObject = nullptr);
    // The current pen if the panel may show it, or empty.
    Ref<PenConfig> ShownPen() const;
    // From now on the panel shows no pen until one is chosen again.
    void UnlinkCurrentPen();

protected:
    void OnCreated() override;

private:
    Ref<SinglePen_ResourceMaker> ResolvePenMaker(const PenConfig& pen) const;
};
