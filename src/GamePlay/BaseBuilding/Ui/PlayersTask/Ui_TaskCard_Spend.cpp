/*
 * Lets the player pay a task's costs from its card. Show builds a card per cost while the task
 * awaits payment, and each change of the player's resources refreshes what can be afforded. Paying
 * goes through the task's SpendModule, after which the Ui_TaskCard on the same object announces
 * and saves the result.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Spend.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

DESCRIBE(Ui_TaskCard_Spend, Component) {
    FIELDS(playerResources_SO, spendRoot, prefab_CostCard, costCardParent, Button_Reward, button_Spend);
    OPERATIONS(Button_SpendResources);
}

void Ui_TaskCard_Spend::Show() {
    spendRoot->SetActive(AwaitsPayment());
    if (!AwaitsPayment())
        return;
    Button_Reward->SetInteractable(false);
    button_Spend->Owner().SetActive(true);
    BuildCostCards();
    ShowWhatIsAffordable();
}

void Ui_TaskCard_Spend::BuildCostCards() {
    for (const auto& child : costCardParent->Children())
        if (child.get() != &button_Spend->Owner())
            child->Destroy();
    for (const SpendCost& cost : baseTask->SpendModule.GetEffectiveCosts()) {
        const Ref<EnumSo_ResourceType>& kind = cost.enumSo_ResourceType;
        if (!kind)
            continue;
        const Ref<Ui_CostCards> card = Instantiate(prefab_CostCard, costCardParent);
        card->Initialize(cost.SpendAmount, playerResources_SO->GetSprite(kind), kind);
        costCards.emplace_back(card, cost);
    }
}

void Ui_TaskCard_Spend::OnEnabled() {
    Listen(playerResources_SO->ValueChanged, &Ui_TaskCard_Spend::ShowWhatIsAffordable);
}

void Ui_TaskCard_Spend::OnFrame() {
    // Polled every frame, so the panel closes by itself once the task is paid or leaves
    // InProgress.
    spendRoot->SetActive(AwaitsPayment());
}

void Ui_TaskCard_Spend::Button_SpendResources() {
    // Checked again on the click, because the task or the resources may have changed since the
    // button was enabled.
    if (!AwaitsPayment() || !baseTask->SpendModule.CanSpend(*playerResources_SO))
        return;
    // Payment comes before the event and the save, so that both deal with the paid task.
    baseTask->SpendModule.Spend(*playerResources_SO, baseTask->State);
    button_Spend->SetInteractable(false);
    Button_Reward->SetInteractable(true);
    const Ref<Ui_TaskCard> card = GetComponent<Ui_TaskCard>();
    card->RaiseTaskCompletedEvent();
    card->SaveTaskProgression();
}

bool Ui_TaskCard_Spend::AwaitsPayment() const {
    const TaskSpendModule& spend = baseTask->SpendModule;
    return spend.HasSpend && !spend.IsSpent && baseTask->State == TaskState::InProgress;
}

void Ui_TaskCard_Spend::ShowWhatIsAffordable() {
    button_Spend->SetInteractable(AwaitsPayment() && baseTask->SpendModule.CanSpend(*playerResources_SO));
    // Each card is judged by its own cost alone: with 50 owned, a cost of 50 counts as enough and
    // 51 does not.
    for (const auto& [card, cost] : costCards)
        card->PlayEnoughState(playerResources_SO->NewGetAmount(cost.enumSo_ResourceType) >= cost.SpendAmount);
}
