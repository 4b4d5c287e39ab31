/*
 * Fills the upgrade panel for the selected base and carries the upgrade out. Enabling it checks
 * the mosque's level first, then shows the price cards and the next level's slots and announces
 * the opening. Button_Upgrade repeats the level check, lets the selected Base_Upgrade do the work,
 * and moves the shared selection to the new level before the other panels are called.
 */
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_UpgradeBase.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/GameEvent/GameEvent.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Layout.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Base/Base_ShowBaseInformation.h"
#include "GamePlay/BaseBuilding/Base/Base_Upgrade.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_CosButton.h"
#include "GamePlay/BaseBuilding/Ui/Upgrade/Ui_UpgradeBase_Alert.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_UpgradeBase, Component) {
    FIELDS(gameEvent_UpgradeBase, soCommand_UiPanels, soCommand_CosAndItemHandler, soCommand_BaseSelected,
           playerResources, upgradePanelOpened_EventSo);
    FIELDS(soUpgradeBaseDescriptions, UpgradePanel, nextLevelParts, itemParen, ButtonUpgrade, prefab_CostCard,
           costCardParent);
    OPERATIONS(Button_Upgrade);
}

void Ui_UpgradeBase::OnEnabled() {
    // Starts hidden, so that the early return below leaves nothing of an earlier base in view.
    UpgradePanel->SetActive(false);
    const Ref<Base_DataContainer> base = soCommand_BaseSelected->Base_DataContainer;
    // The null test must come first, because mosqueLevelVerification dereferences the selected
    // base.
    if (!base || mosqueLevelVerification())
        return;

    UpgradePanel->SetActive(true);
    for (const auto& part : nextLevelParts)
        part->SetActive(static_cast<bool>(base->NextBasePrefab));
    ShowCosts(*base);
    ShowSlotsOf(base->NextBasePrefab);
    upgradePanelOpened_EventSo->Raise(base);
}

void Ui_UpgradeBase::OnDisabled() {
    // Undoes the disabling that ShowCosts may have left behind for a final level or a short
    // resource.
    ButtonUpgrade->SetInteractable(true);
}

bool Ui_UpgradeBase::mosqueLevelVerification() {
    // A base with Base_Mosque_HomeNeeded is not held back by the mosque's level here;
    // Ui_UpgradeMosque tests its home count before it calls Button_Upgrade.
    if (soCommand_BaseSelected->Base_DataContainer->GetComponent<Base_Mosque_HomeNeeded>())
        return false;
    return soUpgradeBaseDescriptions->showMosqueLevelDescription();
}

void Ui_UpgradeBase::ShowCosts(const Base_DataContainer& base) {
    // The exchange empties the member while the loop destroys the old cards, so reopening does not
    // add a second set beside the first.
    for (const auto& card : std::exchange(spawnedCostCard, {}))
        ::Destroy(card);
    // Set before the loop, which can only switch the button off: one short resource is enough, and
    // an affordable one after it does not switch it on again.
    ButtonUpgrade->SetInteractable(static_cast<bool>(base.NextBasePrefab));
    if (!base.NextBasePrefab)
        return;

    for (const auto& [amount, kind] : base.UpgrateCost) {
        const auto card = Instantiate(prefab_CostCard, costCardParent);
        spawnedCostCard.emplace_back(&card->Owner());
        // The amount held comes first, then the price: 30 held against a price of 50 reads "30 /
        // 50".
        card->Initialize(fmt::format("{} / {}", playerResources->NewGetAmount(kind), amount),
                         playerResources->GetSprite(kind), kind);
        const bool hasEnough = playerResources->IsValidToDecrease(kind, amount, false);
        card->PlayEnoughState(hasEnough);
        if (!hasEnough)
            ButtonUpgrade->SetInteractable(false);
    }
    RebuildLayout(*costCardParent);
}

void Ui_UpgradeBase::ShowSlotsOf(const Ref<Base_DataContainer>& nextLevel) {
    itemParen->DestroyChildren();
    if (nextLevel)
        Ui_CosButton::ListSlots(*nextLevel, itemParen);
}

void Ui_UpgradeBase::Button_Upgrade() {
    SoCommand_BaseSelected& selected = *soCommand_BaseSelected;
    // Relies on the selection having its Base_DataContainer whenever it has a Base_Upgrade, since
    // the level check reads the former.
    if (!selected.Base_Upgrade || mosqueLevelVerification())
        return;
    const Ref<Base_Upgrade> upgradeNew = selected.Base_Upgrade->UpgradeBase();
    // Without a new level the selection stays as it was and the panel stays open.
    if (!upgradeNew)
        return;

    // The three fields move together, so that nothing called below finds the new container beside
    // the old level's upgrade or inventory.
    selected.Base_DataContainer = upgradeNew->DataContainer;
    selected.Base_Upgrade = upgradeNew;
    selected.Base_ItemInventory = upgradeNew->Base_ItemInventory;
    // The old level takes its name label along, and the option bar stays only beside a name.
    upgradeNew->GetComponent<Base_ShowBaseInformation>()->showInfo();
    soCommand_CosAndItemHandler->GenerateCoseButtons();
    soCommand_UiPanels->Open_IntialOption();
    gameEvent_UpgradeBase->Raise(Owner());
    UIAnimation::Hide(Owner());
}
