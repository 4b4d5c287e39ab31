#pragma once

#include "Engine/Services/Json.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"

// What the four savers share. Each sits beside its maker, restores it once at the end of its first frame, and saves
// when it is disabled or the game is paused. A level without a record takes that of the highest level below it, which
// is how production survives an upgrade.
class ProductionSaver : public Component {
public:
    // Does nothing before the load, when the maker's empty slots would overwrite the player's.
    void Save();

protected:
    void OnCreated() override;
    void OnFirstFrame() override { LoadAfterFrame(); }
    void OnPaused(bool paused) override;
    void OnDisabled() override { Save(); }

    // Rebuilds the maker's slots; false when no level has a record.
    virtual bool Restore() = 0;
    virtual void Write() const = 0;
    // Brings what shows the slots up to date.
    virtual void RefreshAfterLoad();

    template <class Record>
    std::optional<Record> ReadNewest() const {
        for (int level = baseLevel; level >= 0; --level)
            if (std::optional<Record> record = ReadRecord<Record>(BuildSaveKey<Record>(baseName, level)))
                return record;
        return std::nullopt;
    }
    template <class Record>
    void WriteOwn(const Record& record) const {
        WriteRecord(BuildSaveKey<Record>(baseName, baseLevel), record);
    }

    static ResourceMakerSlotSaveData Capture(const SlotConfig& slot);
    // A unit whose time has passed comes back ready, with no event. A product that is no longer offered is lost.
    void RestoreSlotState(SlotConfig& slot, const ResourceMakerSlotSaveData& saved) const;
    // By position; the slots beyond the records stay as they are.
    void RestoreAllSlots(const auto& saved) const {
        resourceMaker->DropAllUnits();
        const std::vector<Ref<SlotConfig>> slots = resourceMaker->Slots();
        for (std::size_t i = 0; i < std::min(slots.size(), saved.size()); ++i)
            RestoreSlotState(*slots[i], saved[i]);
    }

    Ref<ResourceMaker> resourceMaker;
    std::string baseName;
    int baseLevel = 0;

private:
    // By then every plot and pen has registered, and the level that this one replaces has saved.
    Task<> LoadAfterFrame();
    Ref<ResourcesToProduce> GetResourceByName(const std::string& name) const;

    bool loaded = false;
};
