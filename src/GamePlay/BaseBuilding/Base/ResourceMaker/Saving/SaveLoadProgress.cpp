#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/PurchasedSlotCountStore.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"

DESCRIBE(Base_ResourceMaker_Simple_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Farm_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Pen_SaveLoadProgress, Component) {}
DESCRIBE(Base_ResourceMaker_Garage_SaveLoadProgress, Component) {}

// The workshops

bool Base_ResourceMaker_Simple_SaveLoadProgress::Restore() {
    const auto record = ReadNewest<ResourceMakerSaveData>();
    if (record)
        RestoreAllSlots(record->Slots);
    return record.has_value();
}

void Base_ResourceMaker_Simple_SaveLoadProgress::Write() const {
    ResourceMakerSaveData record;
    for (const Ref<SlotConfig>& slot : resourceMaker->Slots())
        record.Slots.push_back(Capture(*slot));
    WriteOwn(record);
}

void Base_ResourceMaker_Simple_SaveLoadProgress::DeleteSave() {
    Prefs().DeleteKey(BuildSaveKey<ResourceMakerSaveData>(baseName, baseLevel));
}

// The farm

bool Base_ResourceMaker_Farm_SaveLoadProgress::Restore() {
    const auto record = ReadNewest<FarmSaveData>();
    if (record)
        RestoreAllSlots(record->Farms);
    return record.has_value();
}

void Base_ResourceMaker_Farm_SaveLoadProgress::Write() const {
    FarmSaveData record;
    for (const Ref<SlotConfig>& plot : resourceMaker->Slots())
        record.Farms.push_back({Capture(*plot), static_cast<int>(record.Farms.size())});
    WriteOwn(record);
}

void Base_ResourceMaker_Farm_SaveLoadProgress::RefreshAfterLoad() {
    for (const Ref<FarmConfig>& plot : GetComponent<Base_ResourceMaker_Farm>()->FarmConfigs)
        plot->Farm_ResourceMaker->RefreshAfterLoad();
}

// The pens

bool Base_ResourceMaker_Pen_SaveLoadProgress::Restore() {
    PenPurchasedSlotCountStore::ApplyPurchasedSlotCounts(baseName, baseLevel, SlotLists());
    const auto record = ReadNewest<PenSaveData>();
    if (!record)
        return false;
    if (record->Pens.empty())
        RestoreAllSlots(record->Slots);
    else
        LoadSaveDataPerPen(record->Pens);
    return true;
}

void Base_ResourceMaker_Pen_SaveLoadProgress::LoadSaveDataPerPen(const std::vector<PenConfigSaveData>& saved) const {
    resourceMaker->DropAllUnits();
    const std::vector<SlotList*> pens = SlotLists();
    for (std::size_t pen = 0; pen < std::min(pens.size(), saved.size()); ++pen) {
        const std::vector<PenSlotSaveData>& slots = saved[pen].Slots;
        for (std::size_t i = 0; i < pens[pen]->size(); ++i)
            RestoreSlotState((*pens[pen])[i], i < slots.size() ? slots[i] : PenSlotSaveData{});
    }
}

void Base_ResourceMaker_Pen_SaveLoadProgress::Write() const {
    const std::vector<SlotList*> pens = SlotLists();
    PenSaveData record;
    for (const SlotList* pen : pens) {
        PenConfigSaveData& saved = record.Pens.emplace_back();
        for (const SlotConfig& slot : *pen)
            saved.Slots.push_back({Capture(slot)});
    }
    WriteOwn(record);
    PenPurchasedSlotCountStore::SavePurchasedSlotCounts(baseName, pens);
}

std::vector<SlotList*> Base_ResourceMaker_Pen_SaveLoadProgress::SlotLists() const {
    std::vector<SlotList*> lists;
    for (const Ref<PenConfig>& pen : GetComponent<Base_ResourceMaker_Pen>()->AllPenConfigs)
        lists.push_back(&pen->SlotConfig);
    return lists;
}

// The garage

bool Base_ResourceMaker_Garage_SaveLoadProgress::Restore() {
    const auto record = ReadNewest<GarageSaveData>();
    if (record) {
        resourceMaker->DropAllUnits();
        std::deque<Car>& cars = GetComponent<Base_ResourceMaker_Garage>()->cars;
        for (std::size_t i = 0; i < std::min(cars.size(), record->Cars.size()); ++i)
            RestoreCar(cars[i], record->Cars[i]);
    }
    GaragePurchasedSlotCountStore::ApplyPurchasedSlotCounts(baseName, baseLevel, SlotLists());
    return record.has_value();
}

void Base_ResourceMaker_Garage_SaveLoadProgress::RestoreCar(Car& car, const CarSaveData& saved) const {
    car.IsStartedToProduce = saved.IsStartedToProduce && saved.FinishTimeTicks > 0;
    car.FinishTimeUtc =
        car.IsStartedToProduce ? DateTime::FromTicks(saved.FinishTimeTicks).value_or(Time::UtcNow()) : DateTime{};
    car.slotConfigs.resize(std::min(saved.Slots.size(), MostSavedSlots));
    for (std::size_t i = 0; i < car.slotConfigs.size(); ++i) {
        GarageSlotSaveData slot = saved.Slots[i];
        slot.IsProducing = slot.IsProducing && car.IsStartedToProduce;
        if (slot.FinishTimeTicks <= 0)
            slot.FinishTimeTicks = saved.FinishTimeTicks;
        RestoreSlotState(car.slotConfigs[i], slot);
    }
}

void Base_ResourceMaker_Garage_SaveLoadProgress::Write() const {
    GarageSaveData record;
    for (const Car& car : GetComponent<Base_ResourceMaker_Garage>()->cars) {
        CarSaveData saved{car.IsStartedToProduce, car.FinishTimeUtc.ticks, {}};
        std::ranges::transform(car.slotConfigs, std::back_inserter(saved.Slots), Capture);
        record.Cars.push_back(std::move(saved));
    }
    WriteOwn(record);
    GaragePurchasedSlotCountStore::SavePurchasedSlotCounts(baseName, SlotLists());
}

void Base_ResourceMaker_Garage_SaveLoadProgress::RefreshAfterLoad() {
    GetComponent<Base_ResourceMaker_Garage>()->RebuildCarStatesFromSlots();
    for (const auto& column : Scene::FindAll<Ui_ResourceMaker_GarageColomn>(Search::IncludeInactive))
        column->RefreshAfterLoad();
}

std::vector<SlotList*> Base_ResourceMaker_Garage_SaveLoadProgress::SlotLists() const {
    std::vector<SlotList*> lists;
    for (Car& car : GetComponent<Base_ResourceMaker_Garage>()->cars)
        lists.push_back(&car.slotConfigs);
    return lists;
}
