#pragma once

#include "Engine/Services/Json.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

// A damaged record may ask for any number of slots.
inline constexpr std::size_t MostSavedSlots = 255;

// The fewest slots that a pen or a car has once its base has loaded.
inline constexpr int DefaultSlotsPerPen = 1;
inline constexpr int DefaultSlotsPerCar = 2;

// How many slots each pen or each car of a base has, across all its levels. A count never goes down.
template <class CountsRecord, class LevelRecord, int DefaultSlots>
class PurchasedSlotCountStore {
public:
    // Gives each list at least the default, its stored count and what it had at any lower level.
    static void ApplyPurchasedSlotCounts(const std::string& baseName, int currentBaseLevel,
                                         const std::vector<SlotList*>& lists) {
        std::vector<int> counts = GetPurchasedSlotCounts(baseName, currentBaseLevel);
        for (std::size_t i = 0; i < lists.size(); ++i) {
            Raise(counts, i, DefaultSlots);
            lists[i]->resize(std::max<std::size_t>(lists[i]->size(), counts[i]));
        }
    }

    // Does not flush.
    static void SavePurchasedSlotCounts(const std::string& baseName, const std::vector<SlotList*>& lists) {
        std::vector<int> counts = LoadStoredCounts(baseName);
        for (std::size_t i = 0; i < lists.size(); ++i)
            Raise(counts, i, lists[i]->size());
        WriteStoredCounts(baseName, std::move(counts));
    }

private:
    static std::string GetSaveKey(const std::string& baseName) { return std::string(CountsRecord::KeyWord) + baseName; }

    static std::vector<int> LoadStoredCounts(const std::string& baseName) {
        auto [counts] = ReadRecord<CountsRecord>(GetSaveKey(baseName)).value_or(CountsRecord{});
        for (int& count : counts)
            count = std::clamp<int>(count, 0, MostSavedSlots);
        return counts;
    }

    static void WriteStoredCounts(const std::string& baseName, std::vector<int> counts) {
        WriteRecord(GetSaveKey(baseName), CountsRecord{std::move(counts)});
    }

    static std::vector<int> GetPurchasedSlotCounts(const std::string& baseName, int currentBaseLevel) {
        std::vector<int> counts = LoadStoredCounts(baseName);
        MergeSlotCountsFromPreviousLevelSaves(baseName, currentBaseLevel, counts);
        return counts;
    }

    static void MergeSlotCountsFromPreviousLevelSaves(const std::string& baseName, int currentBaseLevel,
                                                      std::vector<int>& counts) {
        for (int level = 0; level < currentBaseLevel; ++level)
            if (const auto record = ReadRecord<LevelRecord>(BuildSaveKey<LevelRecord>(baseName, level)))
                Merge(*record, counts);
    }

    static void Merge(const GarageSaveData& record, std::vector<int>& counts) { MergeEach(record.Cars, counts); }

    static void Merge(const PenSaveData& record, std::vector<int>& counts) {
        if (record.Pens.empty())
            MergeLegacyFlatSlotCounts(record.Slots, counts);
        else
            MergeEach(record.Pens, counts);
    }

    static void MergeEach(const auto& pensOrCars, std::vector<int>& counts) {
        for (std::size_t i = 0; i < pensOrCars.size(); ++i)
            Raise(counts, i, pensOrCars[i].Slots.size());
    }

    // The older flat layout gives all its slots to the first pen.
    static void MergeLegacyFlatSlotCounts(const std::vector<PenSlotSaveData>& flatSlots, std::vector<int>& counts) {
        Raise(counts, 0, flatSlots.size());
    }

    static void Raise(std::vector<int>& counts, std::size_t index, std::size_t atLeast) {
        EnsureListSize(counts, index + 1);
        counts[index] = std::max(counts[index], static_cast<int>(std::min(atLeast, MostSavedSlots)));
    }

    static void EnsureListSize(std::vector<int>& counts, std::size_t size) {
        counts.resize(std::max(counts.size(), size), DefaultSlots);
    }
};

using PenPurchasedSlotCountStore = PurchasedSlotCountStore<PenSlotCountSaveData, PenSaveData, DefaultSlotsPerPen>;
using GaragePurchasedSlotCountStore =
    PurchasedSlotCountStore<GarageSlotCountSaveData, GarageSaveData, DefaultSlotsPerCar>;
