#pragma once

#include <span>

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"

class PlayerResources_SO;

// The first line of a cost that the player cannot pay, or null.
const ResourceTypeAndAmount* FindShortfall(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost);

// Takes all of a cost, or else takes nothing and opens the not-enough alert.
bool TryPay(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost);
