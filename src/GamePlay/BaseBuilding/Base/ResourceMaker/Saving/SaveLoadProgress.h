#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionSaver.h"

// The savers of the four makers, which add them to their own objects.

class Base_ResourceMaker_Simple_SaveLoadProgress
    : public ProductionSaver<Base_ResourceMaker_Simple, ResourceMakerSaveData> {
public:
    // Only this level's record.
    void DeleteSave();

protected:
    ResourceMakerSaveData GetSaveData() const override;
    void LoadSaveData(const ResourceMakerSaveData& record) override;
    void RefreshAfterLoad() override;
};

class Base_ResourceMaker_Farm_SaveLoadProgress : public ProductionSaver<Base_ResourceMaker_Farm, FarmSaveData> {
protected:
    FarmSaveData GetSaveData() const override;
    void LoadSaveData(const FarmSaveData& record) override;
    void RefreshAfterLoad() override;

private:
    void RefreshFarmsAfterLoad() const;
};

// Gives each pen its bought slots first, and then fills them.
class Base_ResourceMaker_Pen_SaveLoadProgress : public ProductionSaver<Base_ResourceMaker_Pen, PenSaveData> {
protected:
    PenSaveData GetSaveData() const override;
    void LoadSaveData(const PenSaveData& record) override;
    void RefreshAfterLoad() override;
    bool Restore() override;
    void SaveSlotCounts() const override;

private:
    void LoadSaveDataPerPen(const std::vector<PenConfigSaveData>& saved) const;
    void LoadSaveDataLegacyFlat(const std::vector<PenSlotSaveData>& saved) const;
    std::vector<SlotList*> SlotLists() const;
};

// Rebuilds each car's slots from its record, and then adds the bought ones that are missing.
class Base_ResourceMaker_Garage_SaveLoadProgress : public ProductionSaver<Base_ResourceMaker_Garage, GarageSaveData> {
protected:
    GarageSaveData GetSaveData() const override;
    void LoadSaveData(const GarageSaveData& record) override;
    void RefreshAfterLoad() override;
    bool Restore() override;
    void SaveSlotCounts() const override;

private:
    void RestoreCar(Car& car, const CarSaveData& saved) const;
    std::vector<SlotList*> SlotLists() const;
};
