#pragma once

#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Ui/Shop/ShopDeal.h"

class PlayerResources_SO;
class Ui_CostCards;

// Shows both sides of a deal, with a card for each line.
class Ui_Shop_DealView : public Component {
public:
    struct Side {
        Ref<Ui_CostCards> cardPrefab;
        Ref<GameObject> cardParent;
        BOOST_DESCRIBE_CLASS(Side, (), (cardPrefab, cardParent), (), ())
    };

    Ref<PlayerResources_SO> playerResources_SO;
    Side prices;
    Side goods;

    void Show(const ShopDeal& deal) const;

private:
    void Fill(const Side& side, const std::vector<ResourceTypeAndAmount>& lines) const;
};
