#pragma once

#include <span>

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"

class PlayerResources_SO;

// The one rule by which the player pays for anything. A cost is read line by line; a kind that stands on two lines
// costs both.

// The first line of a cost that the player cannot pay, or null. With the alert, a shortfall opens the not-enough alert.
const ResourceTypeAndAmount* FindShortfall(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost,
                                           bool showAlertPanel = false);

// Takes all of a cost, or else takes nothing and opens the not-enough alert.
bool TryPay(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost);
