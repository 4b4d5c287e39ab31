/*
 * Turns the slots of workshops, farm plots, pens and cars into save records and puts them back by
 * position. Saving reads each slot through CaptureSlotState. Loading goes through
 * RestoreSlotState, which raises no event, so RefreshAfterLoad must then rebuild the notify box
 * and redraw the widgets or plots. Pens and cars can also have bought slots, whose counts live in
 * separate stores; their savers apply the counts on opposite sides of ProductionSaver::Restore,
 * and that order matters.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/PurchasedSlotCountStore.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SlotRecords.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"

DESCRIBE(Base_ResourceMaker_Simple_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Farm_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Pen_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Garage_SaveLoadProgress, Component) {}

namespace {

template <class Widget>
void RefreshSlotsUI() {
    // Inactive widgets are included, so those in a closed panel are brought up to date as well.
    for (const Ref<Widget>& widget : Scene::FindAll<Widget>(Search::IncludeInactive))
        widget->RefreshAfterLoad();
}

} // namespace

// The workshops

ResourceMakerSaveData Base_ResourceMaker_Simple_SaveLoadProgress::GetSaveData() const {
    ResourceMakerSaveData record;
    std::ranges::transform(resourceMaker->slotConfigs, std::back_inserter(record.Slots), CaptureSlotState);
    return record;
}

void Base_ResourceMaker_Simple_SaveLoadProgress::LoadSaveData(const ResourceMakerSaveData& record) {
    RestoreAllSlots(*resourceMaker, record.Slots);
}

void Base_ResourceMaker_Simple_SaveLoadProgress::RefreshAfterLoad() {
    resourceMaker->RebuildNotifyBoxAfterLoad();
    RefreshSlotsUI<Ui_ResourceMakerSlut>();
}

void Base_ResourceMaker_Simple_SaveLoadProgress::DeleteSave() {
    Prefs().DeleteKey(SAVE_KEY);
}

// The farm

FarmSaveData Base_ResourceMaker_Farm_SaveLoadProgress::GetSaveData() const {
    FarmSaveData record;
    // The number is the count before the push, so it equals the plot's position: 0 for the first,
    // 1 for the second.
    for (const Ref<FarmConfig>& plot : resourceMaker->FarmConfigs)
        record.Farms.push_back({CaptureSlotState(*plot), static_cast<int>(record.Farms.size())});
    return record;
}

void Base_ResourceMaker_Farm_SaveLoadProgress::LoadSaveData(const FarmSaveData& record) {
    RestoreAllSlots(*resourceMaker, record.Farms);
}

void Base_ResourceMaker_Farm_SaveLoadProgress::RefreshAfterLoad() {
    resourceMaker->RebuildNotifyBoxAfterLoad();
    RefreshFarmsAfterLoad();
}

void Base_ResourceMaker_Farm_SaveLoadProgress::RefreshFarmsAfterLoad() const {
    for (const Ref<FarmConfig>& plot : resourceMaker->FarmConfigs)
        plot->Farm_ResourceMaker->RefreshAfterLoad();
}

// The pens

PenSaveData Base_ResourceMaker_Pen_SaveLoadProgress::GetSaveData() const {
    PenSaveData record;
    for (const Ref<PenConfig>& pen : resourceMaker->AllPenConfigs) {
        PenConfigSaveData& saved = record.Pens.emplace_back();
        for (const SlotConfig& slot : pen->SlotConfig)
            saved.Slots.push_back({CaptureSlotState(slot)});
    }
    return record;
}

void Base_ResourceMaker_Pen_SaveLoadProgress::LoadSaveData(const PenSaveData& record) {
    // A record with no pens holds its slots in the one flat list; GetSaveData fills only the pens.
    if (record.Pens.empty())
        LoadSaveDataLegacyFlat(record.Slots);
    else
        LoadSaveDataPerPen(record.Pens);
}

// Each pen has its own list of records, so an extra slot in one pen does not shift the records of
// the next.
void Base_ResourceMaker_Pen_SaveLoadProgress::LoadSaveDataPerPen(const std::vector<PenConfigSaveData>& saved) const {
    const std::vector<SlotList*> pens = SlotLists();
    for (std::size_t pen = 0; pen < std::min(pens.size(), saved.size()); ++pen) {
        const std::vector<PenSlotSaveData>& slots = saved[pen].Slots;
        // The loop covers the pen's slots, not the records: with four slots and three records, the
        // fourth gets a blank record and is cleared.
        for (std::size_t i = 0; i < pens[pen]->size(); ++i)
            RestoreSlotState(*resourceMaker, (*pens[pen])[i], i < slots.size() ? slots[i] : PenSlotSaveData{});
    }
}

// The one list runs on from pen to pen.
void Base_ResourceMaker_Pen_SaveLoadProgress::LoadSaveDataLegacyFlat(const std::vector<PenSlotSaveData>& saved) const {
    RestoreAllSlots(*resourceMaker, saved);
}

void Base_ResourceMaker_Pen_SaveLoadProgress::RefreshAfterLoad() {
    resourceMaker->RebuildNotifyBoxAfterLoad();
    RefreshSlotsUI<Ui_ResourceMakerSlut>();
}

bool Base_ResourceMaker_Pen_SaveLoadProgress::Restore() {
    // Restoring fills only slots that exist, so the bought ones must be in place first or their
    // records would be dropped.
    PenPurchasedSlotCountStore::ApplyPurchasedSlotCounts(baseName, baseLevel, SlotLists());
    return ProductionSaver::Restore();
}

void Base_ResourceMaker_Pen_SaveLoadProgress::SaveSlotCounts() const {
    PenPurchasedSlotCountStore::SavePurchasedSlotCounts(baseName, SlotLists());
}

std::vector<SlotList*> Base_ResourceMaker_Pen_SaveLoadProgress::SlotLists() const {
    // These point at the live lists, so the store can change them in place. Their order is that of
    // AllPenConfigs, as in GetSaveData.
    std::vector<SlotList*> lists;
    for (const Ref<PenConfig>& pen : resourceMaker->AllPenConfigs)
        lists.push_back(&pen->SlotConfig);
    return lists;
}

// The garage

GarageSaveData Base_ResourceMaker_Garage_SaveLoadProgress::GetSaveData() const {
    GarageSaveData record;
    for (const Car& car : resourceMaker->cars) {
        CarSaveData saved{car.IsStartedToProduce, car.FinishTimeUtc.ticks, {}};
        std::ranges::transform(car.slotConfigs, std::back_inserter(saved.Slots), CaptureSlotState);
        record.Cars.push_back(std::move(saved));
    }
    return record;
}

void Base_ResourceMaker_Garage_SaveLoadProgress::LoadSaveData(const GarageSaveData& record) {
    for (std::size_t i = 0; i < std::min(resourceMaker->cars.size(), record.Cars.size()); ++i)
        RestoreCar(resourceMaker->cars[i], record.Cars[i]);
}

void Base_ResourceMaker_Garage_SaveLoadProgress::RestoreCar(Car& car, const CarSaveData& saved) const {
    // A car counts as started only with a finish time above zero. A time outside the calendar
    // becomes now, so the wait is over at once.
    car.IsStartedToProduce = saved.IsStartedToProduce && saved.FinishTimeTicks > 0;
    car.FinishTimeUtc =
        car.IsStartedToProduce ? DateTime::FromTicks(saved.FinishTimeTicks).value_or(Time::UtcNow()) : DateTime{};

    // The list takes the record's length, whatever it was before, and the cap bounds what a
    // damaged record can ask for.
    car.slotConfigs.resize(std::min(saved.Slots.size(), MostSavedSlots));
    for (std::size_t i = 0; i < car.slotConfigs.size(); ++i) {
        GarageSlotSaveData slot = saved.Slots[i];
        // In a car that has not started no slot may be producing; such a slot comes back with its
        // kind alone.
        slot.IsProducing = slot.IsProducing && car.IsStartedToProduce;
        // A slot without a time of its own takes the car's: 0 in the slot and 5000 in the car give
        // 5000.
        if (slot.FinishTimeTicks <= 0)
            slot.FinishTimeTicks = saved.FinishTimeTicks;
        RestoreSlotState(*resourceMaker, car.slotConfigs[i], slot);
    }
}

void Base_ResourceMaker_Garage_SaveLoadProgress::RefreshAfterLoad() {
    resourceMaker->RebuildCarStatesFromSlots();
    resourceMaker->RebuildNotifyBoxAfterLoad();
    RefreshSlotsUI<Ui_ResourceMakerSlut>();
    RefreshSlotsUI<Ui_ResourceMaker_GarageColomn>();
}

bool Base_ResourceMaker_Garage_SaveLoadProgress::Restore() {
    // RestoreCar resizes each list to its record, which would cut off slots added earlier, so the
    // counts come second. They are applied even when nothing was restored.
    const bool restored = ProductionSaver::Restore();
    GaragePurchasedSlotCountStore::ApplyPurchasedSlotCounts(baseName, baseLevel, SlotLists());
    return restored;
}

void Base_ResourceMaker_Garage_SaveLoadProgress::SaveSlotCounts() const {
    GaragePurchasedSlotCountStore::SavePurchasedSlotCounts(baseName, SlotLists());
}

std::vector<SlotList*> Base_ResourceMaker_Garage_SaveLoadProgress::SlotLists() const {
    std::vector<SlotList*> lists;
    for (Car& car : resourceMaker->cars)
        lists.push_back(&car.slotConfigs);
    return lists;
}
