#pragma once

#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Ui/Shop/ShopDeal.h"

class PlayerResources_SO;
class Ui_Shop_DealView;

// Asks whether the player really wants a deal, and carries it out.
class Ui_Shop_WarningPanel : public Component {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<GameObject> warningPanel;
    Ref<Ui_Shop_DealView> dealView;
    Callbacks onExchanged;

    // Replaces the deal that was waiting.
    void OpenWarningPanel(const ::ShopDeal& deal);
    void CloseWarningPanel();
    // Takes all of the prices or none. The goods come whether or not the storeroom has room for them.
    void Button_Yes();
    void Button_No() { CloseWarningPanel(); }

private:
    std::optional<::ShopDeal> ShopDeal;
};
