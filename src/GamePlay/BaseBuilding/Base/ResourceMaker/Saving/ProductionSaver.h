#pragma once

#include "Engine/Services/Json.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"

// What the four savers share. Each sits beside its maker, restores it once at the end of its first frame, and saves
// when it is disabled or the game is paused. A level without a record takes that of the highest level below it, which
// is how production survives an upgrade.
template <class Maker, class Record>
class ProductionSaver : public Component {
public:
    // Does nothing before the load, when the maker's empty slots would overwrite the player's.
    void Save() {
        if (!loaded)
            return;
        WriteRecord(SAVE_KEY, GetSaveData());
        SaveSlotCounts();
        Prefs().Flush();
    }

protected:
    void OnCreated() override {
        const Ref<Base_DataContainer> identity = GetComponent<Base_DataContainer>();
        resourceMaker = GetComponent<Maker>();
        baseName = identity->BaseName;
        baseLevel = identity->BaseLevel;
        SAVE_KEY = BuildSaveKey<Record>(baseName, baseLevel);
    }
    void OnFirstFrame() override { LoadAfterFrame(); }
    void OnPaused(bool paused) override {
        if (paused)
            Save();
    }
    void OnDisabled() override { Save(); }

    virtual Record GetSaveData() const = 0;
    // Into a maker that has dropped all its units.
    virtual void LoadSaveData(const Record& record) = 0;
    // Brings what shows the slots up to date.
    virtual void RefreshAfterLoad() = 0;

    // A maker whose slots can be bought overrides these two. False when no level has a record.
    virtual bool Restore() {
        std::optional<Record> record = TryReadSaveData(SAVE_KEY);
        if (!record)
            record = TryReadSaveDataFromPreviousLevels();
        if (!record)
            return false;
        resourceMaker->DropAllUnits();
        LoadSaveData(*record);
        return true;
    }
    virtual void SaveSlotCounts() const {}

    Ref<Maker> resourceMaker;
    std::string SAVE_KEY;
    std::string baseName;
    int baseLevel = 0;

private:
    // By then every plot and pen has registered, and the level that this one replaces has saved.
    Task<> LoadAfterFrame() {
        co_await EndOfFrame();
        Load();
    }

    void Load() {
        const bool restored = Restore();
        loaded = true;
        if (!restored)
            return;
        Save();
        RefreshAfterLoad();
    }

    static std::optional<Record> TryReadSaveData(const std::string& key) { return ReadRecord<Record>(key); }

    std::optional<Record> TryReadSaveDataFromPreviousLevels() const {
        for (int level = baseLevel - 1; level >= 0; --level)
            if (std::optional<Record> record = TryReadSaveData(BuildSaveKey<Record>(baseName, level)))
                return record;
        return std::nullopt;
    }

    bool loaded = false;
};
