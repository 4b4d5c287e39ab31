/*
 * Shows its deal on the first frame and listens to the button on its own object. A tap buys
 * nothing here: it only opens the warning panel with the deal.
 */
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_CardInEngine.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_DealView.h"
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_WarningPanel.h"

DESCRIBE(Ui_Shop_CardInEngine, Component) {
    FIELDS(shopDeal, playerResources_SO, dealView, warningPanel);
}

void Ui_Shop_CardInEngine::OnFirstFrame() {
    dealView->Show(shopDeal);
    GetComponent<Button>()->Clicked.Add(this, &Ui_Shop_CardInEngine::Button_Buy);
}

void Ui_Shop_CardInEngine::Button_Buy() {
    Log::Info("Button_Buy");
    if (shopDeal.Prices.empty()) {
        Log::Info("shopDeal or shopDeal.Prices is null");
        return;
    }
    const auto& [price, kind] = shopDeal.Prices.front();
    // A first price of zero skips the stock check, so a free deal goes straight to the
    // confirmation.
    if (price == 0 || playerResources_SO->IsValidToDecrease(kind, price, true))
        warningPanel->OpenWarningPanel(shopDeal);
}
