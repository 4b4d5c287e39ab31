#pragma once

#include "Engine/Services/Json.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

// A damaged record may ask for any number of slots.
inline constexpr std::size_t MostSavedSlots = 255;

// How many slots each pen or each car of a base has, across all its levels. A count never goes down.
template <class Layout>
class PurchasedSlotCountStore {
public:
    // Gives each list at least the default, its stored count and what it had at any lower level.
    static void ApplyPurchasedSlotCounts(const std::string& baseName, int baseLevel,
                                         const std::vector<SlotList*>& lists) {
        std::vector<int> counts = LoadStoredCounts(baseName);
        MergeSlotCountsFromPreviousLevelSaves(baseName, baseLevel, counts);
        for (std::size_t i = 0; i < lists.size(); ++i) {
            Raise(counts, i, std::max(lists[i]->size(), Layout::DefaultSlots));
            lists[i]->resize(std::max<std::size_t>(lists[i]->size(), counts[i]));
        }
    }

    // Does not flush.
    static void SavePurchasedSlotCounts(const std::string& baseName, const std::vector<SlotList*>& lists) {
        std::vector<int> counts = LoadStoredCounts(baseName);
        for (std::size_t i = 0; i < lists.size(); ++i)
            Raise(counts, i, lists[i]->size());
        WriteRecord(GetSaveKey(baseName), CountsRecord{std::move(counts)});
    }

private:
    using CountsRecord = typename Layout::CountsRecord;
    using LevelRecord = typename Layout::LevelRecord;

    static std::string GetSaveKey(const std::string& baseName) { return Layout::KeyWord + baseName; }

    static std::vector<int> LoadStoredCounts(const std::string& baseName) {
        auto [counts] = ReadRecord<CountsRecord>(GetSaveKey(baseName)).value_or(CountsRecord{});
        for (int& count : counts)
            count = std::clamp<int>(count, 0, MostSavedSlots);
        return counts;
    }

    static void MergeSlotCountsFromPreviousLevelSaves(const std::string& baseName, int baseLevel,
                                                      std::vector<int>& counts) {
        for (int level = 0; level < baseLevel; ++level) {
            const auto record = ReadRecord<LevelRecord>(BuildSaveKey<LevelRecord>(baseName, level));
            const std::vector<std::size_t> saved = Layout::SlotCounts(record.value_or(LevelRecord{}));
            for (std::size_t i = 0; i < saved.size(); ++i)
                Raise(counts, i, saved[i]);
        }
    }

    static void Raise(std::vector<int>& counts, std::size_t index, std::size_t atLeast) {
        if (counts.size() <= index)
            counts.resize(index + 1, Layout::DefaultSlots);
        counts[index] = std::max(counts[index], static_cast<int>(std::min(atLeast, MostSavedSlots)));
    }
};

// Of each pen's or car's record.
std::vector<std::size_t> CountSlots(const auto& records) {
    std::vector<std::size_t> counts;
    for (const auto& record : records)
        counts.push_back(record.Slots.size());
    return counts;
}

struct PenSlotLayout {
    using CountsRecord = PenSlotCountSaveData;
    using LevelRecord = PenSaveData;
    static constexpr const char* KeyWord = "PenMakerSlots_";
    static constexpr std::size_t DefaultSlots = 1;

    // The older flat layout gives all its slots to the first pen.
    static std::vector<std::size_t> SlotCounts(const PenSaveData& record) {
        return record.Pens.empty() ? std::vector{record.Slots.size()} : CountSlots(record.Pens);
    }
};

struct GarageSlotLayout {
    using CountsRecord = GarageSlotCountSaveData;
    using LevelRecord = GarageSaveData;
    static constexpr const char* KeyWord = "GarageMakerSlots_";
    static constexpr std::size_t DefaultSlots = 2;

    static std::vector<std::size_t> SlotCounts(const GarageSaveData& record) { return CountSlots(record.Cars); }
};

using PenPurchasedSlotCountStore = PurchasedSlotCountStore<PenSlotLayout>;
using GaragePurchasedSlotCountStore = PurchasedSlotCountStore<GarageSlotLayout>;
