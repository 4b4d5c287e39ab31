#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"

// One exchange of the shop.
struct ShopDeal {
    // What the player pays, and what the player gets for it.
    std::vector<ResourceTypeAndAmount> Prices;
    std::vector<ResourceTypeAndAmount> PaidItem;
};
BOOST_DESCRIBE_STRUCT(ShopDeal, (), (Prices, PaidItem))
