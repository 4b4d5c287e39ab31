#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Car.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"

class SoCommand_UiPanels;

// Products are first assigned to a car's slots, for nothing. Starting the car pays for all of them, and they come back
// together and are collected one by one.
class Base_ResourceMaker_Garage : public ResourceMaker {
public:
    // Seconds for every run, whatever the products.
    float TimeToProduce = 0;
    std::deque<Car> cars;
    std::vector<Ref<ResourcesToProduce>> garageResourceToProduce;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

    std::vector<Ref<ResourcesToProduce>> Products() const override { return garageResourceToProduce; }
    std::vector<Ref<SlotConfig>> Slots() override;
    std::string SlotKeyOf(const SlotConfig& slot) const override;
    SlotIndices TryGetGarageSlotIndices(const SlotConfig& slot) const;
    // -1 for a car of another garage.
    int TryGetGarageCarIndex(const Car& car) const { return IndexOf(cars, car); }
    // Empty for a kind that it does not offer.
    Ref<ResourcesToProduce> GetGarageResourceData(const Ref<EnumSo_ResourceType>& kind) const;

    // Whether one unit is affordable.
    bool HasEnoughResourceToStartProduce(const Ref<EnumSo_ResourceType>& kind, bool showAlert) const;
    // What a run of those slots costs: one line for each kind, in the order in which the kinds first appear.
    std::vector<resourceAndPrice> BuildRequirementTotalsForFilledSlots(const SlotList& slots) const;
    void NotifyNotEnoughResource() const;

    // Pays nothing: pay for the run first.
    void StartProduceResource(Car& car);
    void Producing() override;
    // Completes the run before it returns.
    void SkipCarProduction(Car& car);
    // The unit whose remaining time prices a skip; empty unless the car is running.
    Ref<ProducingResources> GetOrRepairProducingDataForSkip(Car& car);

    // A car runs exactly while one of its slots does.
    void RebuildCarStatesFromSlots();
    void RebuildNotifyBoxAfterLoad() override;

protected:
    void OnCreated() override;

private:
    void CompleteCarProduction(Car& car);
    void ValidateProductionsAfterLoad();
};
