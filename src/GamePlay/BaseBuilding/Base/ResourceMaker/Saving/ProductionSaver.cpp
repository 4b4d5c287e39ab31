/*
 * Turns a maker's slots into saved records and back. Loading waits for the end of the frame, and
 * until it has run, saving does nothing.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionSaver.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"

void ProductionSaver::OnCreated() {
    resourceMaker = GetComponent<ResourceMaker>();
    const Ref<Base_DataContainer> identity = GetComponent<Base_DataContainer>();
    baseName = identity->BaseName;
    baseLevel = identity->BaseLevel;
}

void ProductionSaver::OnPaused(bool paused) {
    if (paused)
        Save();
}

void ProductionSaver::Save() {
    if (!loaded)
        return;
    Write();
    Prefs().Flush();
}

Task<> ProductionSaver::LoadAfterFrame() {
    co_await EndOfFrame();
    const bool restored = Restore();
    // Set only after the restore, so a save in the middle of it writes nothing, and set even when
    // there was no record, so that a new base can save from then on.
    loaded = true;
    if (!restored)
        co_return;
    // Writes the restored state back at once, including units that ripened while the game was
    // closed. The icons follow separately, because restoring units shows none.
    Save();
    resourceMaker->RebuildNotifyBoxAfterLoad();
    RefreshAfterLoad();
}

void ProductionSaver::RefreshAfterLoad() {
    // Inactive widgets are included, so a closed panel is up to date when it opens.
    for (const auto& widget : Scene::FindAll<Ui_ResourceMakerSlut>(Search::IncludeInactive))
        widget->RefreshAfterLoad();
}

// Only a running unit has a finish time; for any other slot the ticks are 0.
ResourceMakerSlotSaveData ProductionSaver::Capture(const SlotConfig& slot) {
    const Ref<ProducingResources>& running = slot.CurrentProducingResource;
    return {.ResourceName = slot.IsFree() ? "" : slot.enumSo_ResourceType->name,
            .IsProducing = static_cast<bool>(running),
            .IsProduced = static_cast<bool>(slot.CurrentProducedResource),
            .FinishTimeTicks = running ? running->FinishTimeUtc.ticks : 0};
}

void ProductionSaver::RestoreSlotState(SlotConfig& slot, const ResourceMakerSlotSaveData& saved) const {
    slot.Clear();
    const Ref<ResourcesToProduce> row = GetResourceByName(saved.ResourceName);
    // A name that none of the maker's products carries leaves the slot free.
    if (!row)
        return;
    // Must precede PutProducedUnit, which takes its kind from the slot.
    slot.SetEnumSo(row->EnumSo_ResourceType);
    // Ticks outside the calendar count as long past.
    const DateTime finish = DateTime::FromTicks(saved.FinishTimeTicks).value_or(DateTime{});
    // A unit due at 10:00 and loaded at 10:05 comes back as produced; loaded at 9:58 it keeps
    // running towards 10:00. The produced flag wins if both are set.
    if (saved.IsProduced || (saved.IsProducing && Time::UtcNow() >= finish))
        resourceMaker->PutProducedUnit(slot);
    else if (saved.IsProducing)
        resourceMaker->PutProducingUnit(slot, row, finish);
}

Ref<ResourcesToProduce> ProductionSaver::GetResourceByName(const std::string& name) const {
    for (const Ref<ResourcesToProduce>& row : resourceMaker->Products())
        if (row->EnumSo_ResourceType->name == name)
            return row;
    return nullptr;
}
