/*
 * Fits the farm's plots to the shared ResourceMaker, with one slot for each plot. A plot's place
 * in FarmConfigs numbers its slot key, and the plot's own object serves as the slot's place and
 * hides its products after collection.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/FarmSprites_So.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

DESCRIBE(Base_ResourceMaker_Farm, ResourceMaker) {
    FIELDS(AvailableResourcesToProduce, FarmSprites_So, Character);
}

void Base_ResourceMaker_Farm::OnCreated() {
    ResourceMaker::OnCreated();
    Owner().AddComponent<Base_ResourceMaker_Farm_SaveLoadProgress>();
}

std::string Base_ResourceMaker_Farm::SlotKeyOf(const SlotConfig& slot) const {
    // Looks for the very same slot object, so the third plot gives ForFarmSlot(2). The slot must
    // belong to this farm, or the number would be the size of the list.
    const auto plot = std::ranges::find_if(FarmConfigs, [&](const Ref<FarmConfig>& other) { return other == &slot; });
    return ResourceMakerEventSlotKeys::ForFarmSlot(static_cast<int>(plot - FarmConfigs.begin()));
}

// Every slot of the farm is a plot.
GameObject& Base_ResourceMaker_Farm::PlaceOf(SlotConfig& slot) {
    // The cast is unchecked. It holds because Slots hands out FarmConfig entries only.
    return static_cast<FarmConfig&>(slot).Farm_ResourceMaker->Owner();
}

void Base_ResourceMaker_Farm::Collected(SlotConfig& slot) {
    static_cast<FarmConfig&>(slot).Farm_ResourceMaker->HideAllProducts();
}
