/*
 * Runs cars whose slots all finish at one time. Starting a car gives each slot with a known
 * product a unit that ends with the car; Producing ripens them together once that time has come,
 * and a skip moves the time to now and takes the same path. After loading, a car's state is
 * derived from the units in its slots, so RebuildCarStatesFromSlots has to run before
 * RebuildNotifyBoxAfterLoad, which completes the runs that have ended.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotListCodec.h"
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

DESCRIBE(Base_ResourceMaker_Garage, ResourceMaker) {
    FIELDS(TimeToProduce, cars, garageResourceToProduce, soCommand_UiPanels);
}

namespace {

// Merges by kind: 2 and then 3 of the same kind make one line of 5. A new kind goes to the end,
// which keeps the order of first appearance.
void AddToTotals(std::vector<resourceAndPrice>& totals, const resourceAndPrice& ingredient) {
    const auto total = std::ranges::find_if(totals, [&](const resourceAndPrice& line) {
        return line.enumSo_ResourceType == ingredient.enumSo_ResourceType;
    });
    if (total != totals.end())
        total->Price += ingredient.Price;
    else
        totals.push_back(ingredient);
}

} // namespace

void Base_ResourceMaker_Garage::OnCreated() {
    ResourceMaker::OnCreated();
    // The component may already be on the object, and a second one must not join it.
    if (!GetComponent<Base_ResourceMaker_Garage_SaveLoadProgress>())
        Owner().AddComponent<Base_ResourceMaker_Garage_SaveLoadProgress>();
}

std::vector<Ref<SlotConfig>> Base_ResourceMaker_Garage::Slots() {
    std::vector<Ref<SlotConfig>> all;
    for (Car& car : cars)
        AppendSlots(all, car.slotConfigs);
    return all;
}

std::string Base_ResourceMaker_Garage::SlotKeyOf(const SlotConfig& slot) const {
    const auto [carIndex, slotIndex] = TryGetGarageSlotIndices(slot);
    return ResourceMakerEventSlotKeys::ForGarageSlot(carIndex, slotIndex);
}

SlotIndices Base_ResourceMaker_Garage::TryGetGarageSlotIndices(const SlotConfig& slot) const {
    // The indices are the car's place in the garage and the slot's place in that car, so the
    // second slot of the first car gives 0 and 1.
    for (const Car& car : cars)
        if (const int index = IndexOf(car.slotConfigs, slot); index >= 0)
            return {TryGetGarageCarIndex(car), index};
    return {};
}

Ref<ResourcesToProduce> Base_ResourceMaker_Garage::GetGarageResourceData(const Ref<EnumSo_ResourceType>& kind) const {
    for (const Ref<ResourcesToProduce>& row : garageResourceToProduce)
        if (row->EnumSo_ResourceType == kind)
            return row;
    return nullptr;
}

bool Base_ResourceMaker_Garage::HasEnoughResourceToStartProduce(const Ref<EnumSo_ResourceType>& kind,
                                                                bool showAlert) const {
    const Ref<ResourcesToProduce> row = GetGarageResourceData(kind);
    // A kind without a row is refused without an alert, even if one was asked for.
    if (!row)
        return false;
    // The class name is needed because this overload hides the inherited one, which takes a row
    // instead of a kind.
    const bool affordable = ResourceMaker::HasEnoughResourceToStartProduce(*row);
    if (!affordable && showAlert)
        NotifyNotEnoughResource();
    return affordable;
}

std::vector<resourceAndPrice>
Base_ResourceMaker_Garage::BuildRequirementTotalsForFilledSlots(const SlotList& slots) const {
    std::vector<resourceAndPrice> totals;
    // Two slots with a product that needs 3 of an ingredient add up to one line of 6. A slot whose
    // kind has no row adds nothing.
    for (const SlotConfig& slot : slots)
        if (const Ref<ResourcesToProduce> row = GetGarageResourceData(slot.enumSo_ResourceType))
            for (const resourceAndPrice& ingredient : row->RequirementResourcesToProduce)
                if (ingredient.Price > 0)
                    AddToTotals(totals, ingredient);
    return totals;
}

void Base_ResourceMaker_Garage::NotifyNotEnoughResource() const {
    soCommand_UiPanels->Open_AlertNotEnoughResource();
}

void Base_ResourceMaker_Garage::StartProduceResource(Car& car) {
    // The refusal is silent and payment comes earlier, so a caller must check CanStart before it
    // pays.
    if (!car.CanStart())
        return;
    // Sets the car's finish time first, because the units below copy their end from it.
    car.Run(TimeToProduce, Time::UtcNow().AddSeconds(TimeToProduce));
    for (SlotConfig& slot : car.slotConfigs)
        if (const Ref<ResourcesToProduce> row = GetGarageResourceData(slot.enumSo_ResourceType))
            PutProducingUnit(slot, row, car.FinishTimeUtc);
    playAudio_StartProducing->Play();
    Changed.Raise();
    // A separate loop, so that a start is announced only when all the car's units are in place and
    // Changed has been raised.
    for (const SlotConfig& slot : car.slotConfigs)
        if (slot.CurrentProducingResource)
            AnnounceStart(slot);
}

// The car's finish time decides for all its slots.
void Base_ResourceMaker_Garage::Producing() {
    for (Car& car : cars) {
        if (car.IsStartedToProduce) {
            // The limit comes before the progress, which is computed from the finish time.
            car.LimitWait(TimeToProduce);
            car.UpdateProgress();
        }
        if (car.IsProductionFinished())
            CompleteCarProduction(car);
    }
}

void Base_ResourceMaker_Garage::CompleteCarProduction(Car& car) {
    // With the flag down, IsProductionFinished turns false, so the next pass does not complete the
    // same run again.
    car.IsStartedToProduce = false;
    car.CurrentProductionTime = car.TotalProductionTime;
    // Passes over empty slots and those that already hold a finished product.
    for (SlotConfig& slot : car.slotConfigs)
        if (!slot.IsFree() && !slot.CurrentProducedResource)
            Ripen(slot, car.FinishTimeUtc);
}

void Base_ResourceMaker_Garage::SkipCarProduction(Car& car) {
    if (!car.IsStartedToProduce)
        return;
    car.FinishTimeUtc = Time::UtcNow();
    // The units must end with the car, or they would keep the old, later time.
    for (const SlotConfig& slot : car.slotConfigs)
        if (slot.CurrentProducingResource)
            slot.CurrentProducingResource->FinishTimeUtc = car.FinishTimeUtc;
    CompleteCarProduction(car);
    Changed.Raise();
}

Ref<ProducingResources> Base_ResourceMaker_Garage::GetOrRepairProducingDataForSkip(Car& car) {
    if (!car.IsStartedToProduce)
        return nullptr;
    if (const Ref<ProducingResources> unit = car.GetAnyProducingResourceOnCar())
        return unit;
    // A running car without any unit gets one in the first slot whose product is known. It takes
    // the car's finish time, so the remaining time is still that of the run.
    for (SlotConfig& slot : car.slotConfigs) {
        if (const Ref<ResourcesToProduce> row = GetGarageResourceData(slot.enumSo_ResourceType)) {
            // The row was fetched before this, so the product is known even after the slot has
            // been emptied.
            slot.Clear();
            PutProducingUnit(slot, row, car.FinishTimeUtc);
            return slot.CurrentProducingResource;
        }
    }
    return nullptr;
}

void Base_ResourceMaker_Garage::RebuildCarStatesFromSlots() {
    for (Car& car : cars) {
        // Stays empty if no slot is producing, which tells an idle car from one with a finish
        // time. Otherwise the latest unit counts: ends at 10:00 and 10:05 give 10:05.
        std::optional<DateTime> latest;
        for (const SlotConfig& slot : car.slotConfigs)
            if (slot.CurrentProducingResource)
                latest = std::max(latest.value_or(DateTime{}), slot.CurrentProducingResource->FinishTimeUtc);
        car.IsStartedToProduce = false;
        car.CurrentProductionTime = 0;
        // Progress follows from the time left: with 600 seconds for a run and 200 remaining, it
        // resumes at 400. A finish time already past is accepted here and dealt with by
        // ValidateProductionsAfterLoad.
        if (latest)
            car.Run(TimeToProduce, *latest);
    }
}

void Base_ResourceMaker_Garage::RebuildNotifyBoxAfterLoad() {
    // Ended runs are completed first, so that the shared rebuild finds their products ripened.
    ValidateProductionsAfterLoad();
    ResourceMaker::RebuildNotifyBoxAfterLoad();
}

// A run may have ended since its slots were read.
void Base_ResourceMaker_Garage::ValidateProductionsAfterLoad() {
    for (Car& car : cars)
        if (car.IsProductionFinished())
            CompleteCarProduction(car);
}
