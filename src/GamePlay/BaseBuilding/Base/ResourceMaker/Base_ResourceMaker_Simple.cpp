#include "@Base_ResourceMaker_Simple"

#include "@Base_ResourceMaker_Simple_SaveLoadProgress"
#include "@ResourceMakerEventSlotKeys"
#include "@SlotListCodec"
#include "@Sprite"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_ResourceMaker_Simple, ResourceMaker) {
    FIELDS(slotConfigs, AvailableResourcesToProduce, ResourceMakerName, Character, Header);
}

void Base_ResourceMaker_Simple::OnCreated() {
    ResourceMaker::OnCreated();
    Owner().AddComponent<Base_ResourceMaker_Simple_SaveLoadProgress>();
}

std::vector<Ref<SlotConfig>> Base_ResourceMaker_Simple::Slots() {
    std::vector<Ref<SlotConfig>> all;
    AppendSlots(all, slotConfigs);
    return all;
}

std::string Base_ResourceMaker_Simple::SlotKeyOf(const SlotConfig& slot) const {
    return ResourceMakerEventSlotKeys::ForSimpleSlot(IndexOf(slotConfigs, slot));
}
