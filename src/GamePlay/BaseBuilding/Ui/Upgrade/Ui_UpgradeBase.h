#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class Button;
class GameEvent;
class PlayerResources_SO;
class SoCommand_BaseSelected;
class SoCommand_CosAndItemHandler;
class SoCommand_UiPanels;
class Ui_CostCards;
class Ui_UpgradeBase_Alert;
class UpgradePanelOpened_EventSo;

// The selected base's upgrade panel. It shows the price as it stands when the panel opens, and does not follow it.
class Ui_UpgradeBase : public Component {
public:
    Ref<GameEvent> gameEvent_UpgradeBase;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<PlayerResources_SO> playerResources;
    Ref<UpgradePanelOpened_EventSo> upgradePanelOpened_EventSo;
    Ref<Ui_UpgradeBase_Alert> soUpgradeBaseDescriptions;
    // All that is shown only when the mosque's level allows the upgrade.
    Ref<GameObject> UpgradePanel;
    // What makes no sense at a base's final level.
    std::vector<Ref<GameObject>> nextLevelParts;
    // Holds the next level's cosmetic slots.
    Ref<GameObject> itemParen;
    Ref<Button> ButtonUpgrade;
    Ref<Ui_CostCards> prefab_CostCard;
    Ref<GameObject> costCardParent;

    // Upgrades the selected base, selects its new level and closes the panel.
    void Button_Upgrade();
    // True when the mosque's level blocks the upgrade, which the panel then says.
    bool mosqueLevelVerification();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowCosts(const Base_DataContainer& base);
    void ShowSlotsOf(const Ref<Base_DataContainer>& nextLevel);

    std::vector<Ref<GameObject>> spawnedCostCard;
};
