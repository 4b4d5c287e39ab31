#pragma once

#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Ui/Shop/ShopDeal.h"

class PlayerResources_SO;
class Ui_Shop_DealView;
class Ui_Shop_WarningPanel;

// One card of the shop. A tap asks the player to confirm its deal.
class Ui_Shop_CardInEngine : public Component {
public:
    ShopDeal shopDeal;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<Ui_Shop_DealView> dealView;
    Ref<Ui_Shop_WarningPanel> warningPanel;

    // Looks at the first price only; the confirmation checks them all.
    void Button_Buy();

protected:
    void OnFirstFrame() override;
};
