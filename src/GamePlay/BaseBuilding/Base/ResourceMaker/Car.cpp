/*
 * Keeps one car's run timer and answers questions about its slots.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Car.h"

bool Car::HasReadyToCollectProducts() const {
    return std::ranges::any_of(slotConfigs, &SlotConfig::IsReady);
}

bool Car::HasAnyAssignedResource() const {
    // A car without slots counts as having nothing assigned.
    return !std::ranges::all_of(slotConfigs, &SlotConfig::IsFree);
}

Ref<ProducingResources> Car::GetAnyProducingResourceOnCar() const {
    for (const SlotConfig& slot : slotConfigs)
        if (slot.CurrentProducingResource)
            return slot.CurrentProducingResource;
    return nullptr;
}

void Car::Run(float seconds, DateTime finishTimeUtc) {
    // Must precede UpdateProgress: while the flag is down the remaining time reads as 0, and a new
    // run would appear complete.
    IsStartedToProduce = true;
    TotalProductionTime = seconds;
    FinishTimeUtc = finishTimeUtc;
    UpdateProgress();
}

void Car::LimitWait(float wholeSeconds) {
    ::LimitWait(FinishTimeUtc, wholeSeconds);
    for (const SlotConfig& slot : slotConfigs)
        if (slot.CurrentProducingResource)
            ::LimitWait(slot.CurrentProducingResource->FinishTimeUtc, wholeSeconds);
}

void Car::UpdateProgress() {
    // With 650 seconds left of a 600-second run the difference is -50, which is held at 0.
    CurrentProductionTime = std::max(0.0f, TotalProductionTime - RemainingProductionTime());
}
