/*
 * Puts cost cards on an item's button while its saved purchase state is not 1, and marks each card
 * by whether the player can pay that part.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton_CostShower.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

DESCRIBE(Ui_ItemButton_CostShower, ItemButtonPart) {
    FIELDS(playerResources_SO, text_ItemCount, prefab_CostCard, costcardParent);
}

void Ui_ItemButton_CostShower::OnFirstFrame() {
    if (const auto item = Decoration(); item && soCommand_PlayerPrefs->Load_ItemPurchaseState(item) != 1)
        ShowCost(item->Cost);
    if (const auto item = CollectionItem()) {
        // Written whether or not the item has been bought; only the cards depend on the purchase
        // state.
        text_ItemCount->SetText(std::to_string(soCommand_PlayerPrefs->Load_ItemInventoryCount(item)));
        if (soCommand_PlayerPrefs->Load_ItemPurchaseState(item) != 1)
            ShowCost(item->Cost);
    }
}

void Ui_ItemButton_CostShower::ShowCost(const std::vector<ResourceTypeAndAmount>& cost) {
    for (const auto& [amount, kind] : cost) {
        const auto card = Instantiate(prefab_CostCard, costcardParent);
        card->Initialize(amount, playerResources_SO->GetSprite(kind), kind);
        // Owning exactly the price is enough: 50 of 50 passes, 49 does not.
        card->PlayEnoughState(playerResources_SO->NewGetAmount(kind) >= amount);
    }
}
