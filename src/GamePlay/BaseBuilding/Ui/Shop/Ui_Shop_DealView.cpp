/*
 * Rebuilds the price cards and the goods cards from a deal, using the same Fill for both sides.
 */
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_DealView.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

DESCRIBE(Ui_Shop_DealView, Component) {
    FIELDS(playerResources_SO, prices, goods);
}

void Ui_Shop_DealView::Show(const ShopDeal& deal) const {
    Fill(prices, deal.Prices);
    Fill(goods, deal.PaidItem);
}

void Ui_Shop_DealView::Fill(const Side& side, const std::vector<ResourceTypeAndAmount>& lines) const {
    // Old cards go first, so Show can be called again without piling up cards. An empty list
    // leaves that side empty.
    side.cardParent->DestroyChildren();
    for (const auto& [amount, kind] : lines)
        Instantiate(side.cardPrefab, side.cardParent)->Initialize(amount, playerResources_SO->GetSprite(kind));
}
