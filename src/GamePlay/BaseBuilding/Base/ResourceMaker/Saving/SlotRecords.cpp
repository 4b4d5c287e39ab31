/*
 * Converts one slot to its saved form and back, finding the product again by name among those the
 * maker offers.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SlotRecords.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"

namespace {

Ref<ResourcesToProduce> GetResourceByName(const ResourceMaker& maker, const std::string& name) {
    for (const Ref<ResourcesToProduce>& row : maker.Products())
        if (row->EnumSo_ResourceType->name == name)
            return row;
    return nullptr;
}

} // namespace

ResourceMakerSlotSaveData CaptureSlotState(const SlotConfig& slot) {
    const Ref<ProducingResources>& running = slot.CurrentProducingResource;
    return {.ResourceName = slot.IsFree() ? "" : slot.enumSo_ResourceType->name,
            .IsProducing = static_cast<bool>(running),
            .IsProduced = static_cast<bool>(slot.CurrentProducedResource),
            .FinishTimeTicks = running ? running->FinishTimeUtc.ticks : 0};
}

void RestoreSlotState(ResourceMaker& maker, SlotConfig& slot, const ResourceMakerSlotSaveData& saved) {
    // Cleared before the lookup, so a slot whose product is not found ends up free instead of
    // keeping its old unit.
    slot.Clear();
    const Ref<ResourcesToProduce> row = GetResourceByName(maker, saved.ResourceName);
    if (!row)
        return;
    slot.SetEnumSo(row->EnumSo_ResourceType);

    // Ticks outside the calendar count as long past.
    const DateTime finish = DateTime::FromTicks(saved.FinishTimeTicks).value_or(DateTime{});
    // A unit saved with ten minutes left and loaded fifteen minutes later comes back ready. With
    // neither flag set, the slot keeps only its kind.
    if (saved.IsProduced || (saved.IsProducing && Time::UtcNow() >= finish))
        maker.PutProducedUnit(slot);
    else if (saved.IsProducing)
        maker.PutProducingUnit(slot, row, finish);
}
