#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Base/CosData.h"

class EnumSo_Base;

// Says which base an object is and at which level. Every level of a base is a template of its own.
class Base_DataContainer : public Component {
public:
    // The same on every level; all of the base's saved keys begin with it.
    std::string BaseName;
    int BaseLevel = 0;
    // This level's own template.
    Address AssetReference;
    // The button of one cosmetic slot.
    Ref<GameObject> ButtonPrefab;
    // May be empty, which keeps the base out of the registry.
    Ref<EnumSo_Base> enumSo_Base;
    // The price of the next level.
    std::vector<ResourceTypeAndAmount> UpgrateCost;
    // Empty at the final level.
    Ref<Base_DataContainer> NextBasePrefab;
    // Prerequisite bases, read for their name and level.
    std::vector<Ref<Base_DataContainer>> VerificationData;
    std::deque<CosData> AllcosDatas;
    // What the upgrade to the next level needs.
    int RequirementMosqueLevel = 0;

    // The placement that it stands under.
    Ref<GameObject> ParentStructure;

    // Empty when this level has no such slot.
    Ref<CosData> FindSlot(std::string_view cosName);

protected:
    void OnFirstFrame() override;
};
