#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

// One car of the garage. All its slots ripen together, on the car's timer.
struct Car : Tracked {
    // At least two once the base has loaded.
    SlotList slotConfigs;
    // In coins.
    std::uint8_t IncreaseSlotPrice = 200;

    bool IsStartedToProduce = false;
    // Of the current or the last run.
    DateTime FinishTimeUtc;
    float TotalProductionTime = 0;
    float CurrentProductionTime = 0;

    float RemainingProductionTime() const { return IsStartedToProduce ? SecondsUntil(FinishTimeUtc) : 0; }
    bool IsProductionFinished() const { return IsStartedToProduce && Time::UtcNow() >= FinishTimeUtc; }
    bool HasReadyToCollectProducts() const;
    bool HasAnyAssignedResource() const;
    // Its slots cannot be assigned, cleared or added to.
    bool IsInteractionLocked() const { return IsStartedToProduce || HasReadyToCollectProducts(); }
    bool CanStart() const { return !IsInteractionLocked() && HasAnyAssignedResource(); }

    // The first running unit, or empty.
    Ref<ProducingResources> GetAnyProducingResourceOnCar() const;

    void Run(float seconds, DateTime finishTimeUtc);
    // For the car and for its units.
    void LimitWait(float wholeSeconds);
    void UpdateProgress();
};
BOOST_DESCRIBE_STRUCT(Car, (), (slotConfigs, IncreaseSlotPrice))
