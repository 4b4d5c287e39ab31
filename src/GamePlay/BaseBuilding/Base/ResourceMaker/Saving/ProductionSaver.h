#pragma once

#include "Engine/Services/Json.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionRecords.h"

// What the four savers share. Each sits beside its maker and restores it once at the end of its first frame. It writes
// its record to the store whenever the maker changes, and flushes when it is disabled or the game is paused. A level
// without a record takes that of the highest level below it, which is how production survives an upgrade; a record
// that cannot be read is kept aside, and the maker starts as its template made it.
template <class Maker, class Record>
class ProductionSaver : public Component {
public:
    // Does nothing before the load, when the maker's empty slots would overwrite the player's.
    void Save() {
        WriteDown();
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
    void OnEnabled() override { Listen(resourceMaker->Changed, &ProductionSaver::WriteDown); }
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

    // A maker whose slots can be bought overrides these two. False when there is no record to restore.
    virtual bool Restore() {
        const std::optional<Record> record = TryReadSaveData();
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

    // The record of this level or else of the highest level below that has one. When that holds anything but a
    // record, nothing: an older record would bring back units that have been collected since.
    std::optional<Record> TryReadSaveData() const {
        for (int level = baseLevel; level >= 0; --level)
            if (const std::string key = BuildSaveKey<Record>(baseName, level); Prefs().HasKey(key))
                return ReadRecord<Record>(key);
        return std::nullopt;
    }

    void WriteDown() {
        if (!loaded)
            return;
        WriteRecord(SAVE_KEY, GetSaveData());
        SaveSlotCounts();
    }

    bool loaded = false;
};
