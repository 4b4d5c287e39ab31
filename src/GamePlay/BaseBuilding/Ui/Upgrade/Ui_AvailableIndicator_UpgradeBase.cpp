/*
 * Picks a base, compares its requirement with the mosque's level on enabling, and shows the
 * outcome as an icon and a tint. Changes made while it stays enabled are not followed.
 */
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_AvailableIndicator_UpgradeBase.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"

DESCRIBE(Ui_AvailableIndicator_UpgradeBase, Component) {
    FIELDS(soCommand_BaseSelected, baseMosque_So, indicatorIcon, button, color_available, color_notAvailable,
           forInventory);
}

void Ui_AvailableIndicator_UpgradeBase::OnEnabled() {
    const Ref<Base_DataContainer> base = JudgedBase();
    // A missing base or a final level counts as not allowed. Equality is enough: requirement 3
    // passes at mosque level 3 and fails at 2. The price plays no part.
    const bool allowed = base && base->NextBasePrefab && baseMosque_So->MosqueLevel >= base->RequirementMosqueLevel;
    indicatorIcon->SetActive(allowed);
    // Only the tint changes; whether the button can be pressed is left alone.
    button->GetComponent<Image>()->color = allowed ? color_available : color_notAvailable;
}

Ref<Base_DataContainer> Ui_AvailableIndicator_UpgradeBase::JudgedBase() const {
    if (!forInventory)
        return soCommand_BaseSelected->Base_DataContainer;
    const auto storeroom = Scene::Find<Base_Storeroom_InventoryManagement>();
    return storeroom ? storeroom->GetComponent<Base_DataContainer>() : nullptr;
}
