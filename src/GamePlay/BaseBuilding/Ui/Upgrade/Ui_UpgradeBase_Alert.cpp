/*
 * Chooses on enabling between the mosque-level message and the selected base's own description.
 * The description is instantiated for that opening and destroyed on disabling. Ui_UpgradeBase
 * calls showMosqueLevelDescription too, to learn whether the upgrade is blocked.
 */
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_UpgradeBase_Alert.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"

DESCRIBE(Ui_UpgradeBase_Alert, Component) {
    FIELDS(soCommand_BaseSelected, soCommand_UiPanels, MosqueLevelDescriptionPanel, text_MosqueLevelDescription,
           StaticDescriptionPanel, UpgradePanel);
}

bool Ui_UpgradeBase_Alert::showMosqueLevelDescription() {
    // soCommand_UiPanels makes the decision; the selected base only supplies the number in the
    // message, so a base must be selected when this reports a block.
    if (!soCommand_UiPanels->IsMosqueRequirementBlockingUpgrade())
        return false;
    MosqueLevelDescriptionPanel->SetActive(true);
    text_MosqueLevelDescription->SetText(
        fmt::format("نیازمند مسجد سطح {} است", soCommand_BaseSelected->Base_DataContainer->RequirementMosqueLevel));
    return true;
}

void Ui_UpgradeBase_Alert::OnEnabled() {
    const Ref<Base_Upgrade> upgrade = soCommand_BaseSelected->Base_Upgrade;
    if (!upgrade || showMosqueLevelDescription())
        return;
    // The check above does not hide its panel when it passes, so a message from an earlier blocked
    // opening is cleared here.
    MosqueLevelDescriptionPanel->SetActive(false);
    StaticDescriptionPanel->SetActive(true);
    spawnedDescription = Instantiate(upgrade->upgradePanelDescription_Prefab, StaticDescriptionPanel);
    RebuildLayout(*UpgradePanel);
}

void Ui_UpgradeBase_Alert::OnDisabled() {
    ::Destroy(spawnedDescription);
}
