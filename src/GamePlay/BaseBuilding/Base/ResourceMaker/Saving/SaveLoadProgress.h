#pragma once

#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/ProductionSaver.h"

struct Car;

// The savers of the four makers, which add them to their own objects.

class Base_ResourceMaker_Simple_SaveLoadProgress : public ProductionSaver {
public:
    void DeleteSave();

protected:
    bool Restore() override;
    void Write() const override;
};

class Base_ResourceMaker_Farm_SaveLoadProgress : public ProductionSaver {
protected:
    bool Restore() override;
    void Write() const override;
    void RefreshAfterLoad() override;
};

// Also gives each pen its bought slots.
class Base_ResourceMaker_Pen_SaveLoadProgress : public ProductionSaver {
protected:
    bool Restore() override;
    void Write() const override;

private:
    void LoadSaveDataPerPen(const std::vector<PenConfigSaveData>& saved) const;
    std::vector<SlotList*> SlotLists() const;
};

// Also gives each car its bought slots.
class Base_ResourceMaker_Garage_SaveLoadProgress : public ProductionSaver {
protected:
    bool Restore() override;
    void Write() const override;
    void RefreshAfterLoad() override;

private:
    void RestoreCar(Car& car, const CarSaveData& saved) const;
    std::vector<SlotList*> SlotLists() const;
};
