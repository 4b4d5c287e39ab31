#include "@Base_ResourceMaker_Farm"

#include "@Base_ResourceMaker_Farm_SaveLoadProgress"
#include "@FarmSprites_So"
#include "@ResourceMakerEventSlotKeys"
#include "@Sprite"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_ResourceMaker_Farm, ResourceMaker) {
    FIELDS(AvailableResourcesToProduce, FarmSprites_So, Character);
}

void Base_ResourceMaker_Farm::OnCreated() {
    ResourceMaker::OnCreated();
    Owner().AddComponent<Base_ResourceMaker_Farm_SaveLoadProgress>();
}

std::string Base_ResourceMaker_Farm::SlotKeyOf(const SlotConfig& slot) const {
    const auto plot = std::ranges::find_if(FarmConfigs, [&](const Ref<FarmConfig>& other) { return other == &slot; });
    return ResourceMakerEventSlotKeys::ForFarmSlot(static_cast<int>(plot - FarmConfigs.begin()));
}
