#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

// The saved form of production. The names and the order of the listed members are the JSON's, so they never change.
// A record's key is its KeyWord, the base's name and, but for the two lists of counts, the level.

struct ResourceMakerSlotSaveData {
    // Empty for a free slot.
    std::string ResourceName;
    bool IsProducing = false;
    bool IsProduced = false;
    std::int64_t FinishTimeTicks = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceMakerSlotSaveData, (), (ResourceName, IsProducing, IsProduced, FinishTimeTicks))

struct ResourceMakerSaveData {
    static constexpr std::string_view KeyWord = "ResourceMaker";

    std::vector<ResourceMakerSlotSaveData> Slots;
};
BOOST_DESCRIBE_STRUCT(ResourceMakerSaveData, (), (Slots))

struct FarmSlotSaveData : ResourceMakerSlotSaveData {
    // Written but not read: plots are matched by position.
    int FarmIndex = 0;
};
BOOST_DESCRIBE_STRUCT(FarmSlotSaveData, (), (FarmIndex, ResourceName, IsProducing, IsProduced, FinishTimeTicks))

struct FarmSaveData {
    static constexpr std::string_view KeyWord = "ResourceMaker";

    std::vector<FarmSlotSaveData> Farms;
};
BOOST_DESCRIBE_STRUCT(FarmSaveData, (), (Farms))

struct PenSlotSaveData : ResourceMakerSlotSaveData {
    // Always 0.
    int SlotIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PenSlotSaveData, (), (SlotIndex, ResourceName, IsProducing, IsProduced, FinishTimeTicks))

struct PenConfigSaveData {
    std::vector<PenSlotSaveData> Slots;
};
BOOST_DESCRIBE_STRUCT(PenConfigSaveData, (), (Slots))

struct PenSaveData {
    static constexpr std::string_view KeyWord = "ResourceMaker";

    std::vector<PenConfigSaveData> Pens;
    // The older flat layout: written empty, and read only when there are no Pens.
    std::vector<PenSlotSaveData> Slots;
};
BOOST_DESCRIBE_STRUCT(PenSaveData, (), (Pens, Slots))

using GarageSlotSaveData = ResourceMakerSlotSaveData;

struct CarSaveData {
    bool IsStartedToProduce = false;
    std::int64_t FinishTimeTicks = 0;
    std::vector<GarageSlotSaveData> Slots;
};
BOOST_DESCRIBE_STRUCT(CarSaveData, (), (IsStartedToProduce, FinishTimeTicks, Slots))

struct GarageSaveData {
    static constexpr std::string_view KeyWord = "GarageMaker_";

    std::vector<CarSaveData> Cars;
};
BOOST_DESCRIBE_STRUCT(GarageSaveData, (), (Cars))

struct PenSlotCountSaveData {
    static constexpr std::string_view KeyWord = "PenMakerSlots_";
    std::vector<int> SlotCountsPerPen;
};
BOOST_DESCRIBE_STRUCT(PenSlotCountSaveData, (), (SlotCountsPerPen))

struct GarageSlotCountSaveData {
    static constexpr std::string_view KeyWord = "GarageMakerSlots_";
    std::vector<int> SlotCountsPerCar;
};
BOOST_DESCRIBE_STRUCT(GarageSlotCountSaveData, (), (SlotCountsPerCar))

template <class Record>
std::string BuildSaveKey(const std::string& baseName, int level) {
    return std::string(Record::KeyWord) + baseName + std::to_string(level);
}
