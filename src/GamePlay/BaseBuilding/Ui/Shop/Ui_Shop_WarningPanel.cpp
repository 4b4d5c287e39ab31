/*
 * Holds one shop deal while the player decides on it. Opening stores and shows the deal, Yes pays
 * for it and hands over the goods, and either answer closes the panel, which forgets the deal.
 */
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_WarningPanel.h"

#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Ui/Shop/Ui_Shop_DealView.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_Shop_WarningPanel, Component) {
    FIELDS(playerResources_SO, warningPanel, dealView, onExchanged);
    OPERATIONS(CloseWarningPanel, Button_Yes, Button_No);
}

void Ui_Shop_WarningPanel::OpenWarningPanel(const ::ShopDeal& deal) {
    ShopDeal = deal;
    UIAnimation::Show(*warningPanel);
    dealView->Show(deal);
}

void Ui_Shop_WarningPanel::CloseWarningPanel() {
    UIAnimation::Hide(*warningPanel);
    ShopDeal.reset();
}

void Ui_Shop_WarningPanel::Button_Yes() {
    // Closing empties the deal, so a Yes that arrives afterwards pays nothing. A failed payment
    // skips the goods, the callbacks and the flush.
    if (ShopDeal && TryPay(*playerResources_SO, ShopDeal->Prices)) {
        for (const auto& [amount, kind] : ShopDeal->PaidItem)
            playerResources_SO->IncreaseAmount(kind, amount);
        onExchanged.Invoke();
        Prefs().Flush();
    }
    CloseWarningPanel();
}
