/*
 * Joins a task's payment state to the player's resources, with one panel that is shown only while
 * payment is due.
 */
#pragma once

#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Widget.h"

class Button;
class PlayerResources_SO;
class Ui_CostCards;

// The costs of an unpaid spend task, and the button that pays them.
class Ui_TaskCard_Spend : public Ui_TaskCard_Widget {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<GameObject> spendRoot;
    Ref<Ui_CostCards> prefab_CostCard;
    Ref<GameObject> costCardParent;
    Ref<Button> Button_Reward;
    Ref<Button> button_Spend;

    void Button_SpendResources();

protected:
    void Show() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    bool AwaitsPayment() const;
    void BuildCostCards();
    void ShowWhatIsAffordable();

    // Each built card with the cost it shows, so a change of resources can update the cards
    // without building them again.
    std::vector<std::pair<Ref<Ui_CostCards>, SpendCost>> costCards;
};
