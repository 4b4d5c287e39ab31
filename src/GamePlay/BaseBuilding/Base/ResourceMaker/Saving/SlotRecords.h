#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"

// Between a maker's slots and their saved form.

ResourceMakerSlotSaveData CaptureSlotState(const SlotConfig& slot);

// A unit whose time has passed comes back ready, with no event. A product that is no longer offered is lost.
void RestoreSlotState(ResourceMaker& maker, SlotConfig& slot, const ResourceMakerSlotSaveData& saved);

// By position; the slots beyond the records stay as they are.
void RestoreAllSlots(ResourceMaker& maker, const auto& saved) {
    const std::vector<Ref<SlotConfig>> slots = maker.Slots();
    for (std::size_t i = 0; i < std::min(slots.size(), saved.size()); ++i)
        RestoreSlotState(maker, *slots[i], saved[i]);
}
