/*
 * Serves the shared ResourceMaker from a single list of slots, where a slot's place in the list
 * makes its key.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotListCodec.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

DESCRIBE(Base_ResourceMaker_Simple, ResourceMaker) {
    FIELDS(slotConfigs, AvailableResourcesToProduce, ResourceMakerName, Character, Header);
}

void Base_ResourceMaker_Simple::OnCreated() {
    ResourceMaker::OnCreated();
    Owner().AddComponent<Base_ResourceMaker_Simple_SaveLoadProgress>();
}

std::vector<Ref<SlotConfig>> Base_ResourceMaker_Simple::Slots() {
    // Built anew on each call, so a slot added later appears only in the next result.
    std::vector<Ref<SlotConfig>> all;
    AppendSlots(all, slotConfigs);
    return all;
}

std::string Base_ResourceMaker_Simple::SlotKeyOf(const SlotConfig& slot) const {
    // The first slot gives ForSimpleSlot(0). Reordering slotConfigs would change which slot a key
    // means.
    return ResourceMakerEventSlotKeys::ForSimpleSlot(IndexOf(slotConfigs, slot));
}
