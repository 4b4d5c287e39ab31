/*
 * Puts a home count in front of the ordinary upgrade: with too few homes a press only shows the
 * alert, otherwise Ui_UpgradeBase takes over.
 */
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_UpgradeMosque.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_UpgradeBase.h"

DESCRIBE(Ui_UpgradeMosque, Component) {
    FIELDS(baseMosque_So, soCommand_UiPanels, ui_UpgradeBase, text_HomeCount, homeCountAlertPanel);
    OPERATIONS(Button_UpgradeMosque);
}

void Ui_UpgradeMosque::OnEnabled() {
    homeCountAlertPanel->SetActive(false);
    text_HomeCount->SetText(fmt::format("{} / {}", baseMosque_So->HomeCount, baseMosque_So->HomeNeeded));
}

void Ui_UpgradeMosque::Button_UpgradeMosque() {
    // Equality passes: 5 homes of 5 go on to the upgrade, 4 of 5 bring the alert.
    if (baseMosque_So->HomeCount < baseMosque_So->HomeNeeded) {
        homeCountAlertPanel->SetActive(true);
        return;
    }
    ui_UpgradeBase->Button_Upgrade();
    // Comes last because a successful Button_Upgrade opens the initial option itself.
    soCommand_UiPanels->Open_DockMenu();
}
