/*
 * Finds a base's slots by name and notes its parent object on the first frame.
 */
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Base_DataContainer, Component) {
    FIELDS(BaseName, BaseLevel, AssetReference, ButtonPrefab, enumSo_Base, UpgrateCost, NextBasePrefab,
           VerificationData, AllcosDatas, RequirementMosqueLevel);
}

Ref<CosData> Base_DataContainer::FindSlot(std::string_view cosName) {
    // The first match wins if two slots share a name. The result points into AllcosDatas, so
    // changes made through it reach the container.
    const auto slot = std::ranges::find(AllcosDatas, cosName, &CosData::CosName);
    return slot == AllcosDatas.end() ? nullptr : &*slot;
}

void Base_DataContainer::OnFirstFrame() {
    ParentStructure = Owner().Parent();
}
