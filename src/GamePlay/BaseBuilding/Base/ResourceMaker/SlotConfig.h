#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourcesToProduce.h"

// One unit that is ripening on the UTC clock. A skip only brings its finish time forward.
struct ProducingResources : Tracked {
    ProducingResources(const Ref<ResourcesToProduce>& row, DateTime finishTimeUtc)
        : ResourceToProduce(row), FinishTimeUtc(finishTimeUtc), EnumSo_ResourceType(row->EnumSo_ResourceType) {}

    Ref<ResourcesToProduce> ResourceToProduce;
    DateTime FinishTimeUtc;
    Ref<::EnumSo_ResourceType> EnumSo_ResourceType;

    bool IsFinished() const { return Time::UtcNow() >= FinishTimeUtc; }
    // These three are in seconds.
    float RemainingTime() const;
    float FinalTime() const { return ResourceToProduce->ProduceTime; }
    float CurrentTime() const { return FinalTime() - RemainingTime(); }
};

// One finished unit that waits to be collected.
struct ProducedResourcesRepository : Tracked {
    explicit ProducedResourcesRepository(const Ref<::EnumSo_ResourceType>& kind) : EnumSo_ResourceType(kind) {}

    Ref<::EnumSo_ResourceType> EnumSo_ResourceType;
    // What stands for it over the base.
    Ref<GameObject> AssociatedNotificationIcon;
};

// A place for one unit: free, then producing, then ready. With a kind alone it is assigned, and waits for its car to
// start. The units belong to the maker.
struct SlotConfig : Tracked {
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    Ref<ProducingResources> CurrentProducingResource;
    Ref<ProducedResourcesRepository> CurrentProducedResource;

    bool IsFree() const { return !enumSo_ResourceType; }
    bool IsReady() const { return CurrentProducedResource && !CurrentProducingResource; }

    void SetEnumSo(const Ref<EnumSo_ResourceType>& kind) { enumSo_ResourceType = kind; }
    void Clear() { *this = {}; }
};

// Slots stay in place as more are bought.
using SlotList = std::deque<SlotConfig>;

void AppendSlots(std::vector<Ref<SlotConfig>>& all, SlotList& slots);

// The position of that very slot or car, or -1.
template <class T>
int IndexOf(const std::deque<T>& list, const T& item) {
    const auto found = std::ranges::find_if(list, [&](const T& other) { return &other == &item; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Which pen or car holds a slot, and where; both -1 when none does.
struct SlotIndices {
    int holder = -1;
    int slot = -1;
};

// Neither a clock that is set back nor a damaged save may leave more than the whole time to wait.
void LimitWait(DateTime& finishTimeUtc, float wholeSeconds);

// Never below zero.
float SecondsUntil(DateTime utc);
