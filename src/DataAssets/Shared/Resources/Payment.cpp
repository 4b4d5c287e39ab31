/*
 * Checks a whole cost against the player's resources and only then takes it.
 */
#include "DataAssets/Shared/Resources/Payment.h"

#include <algorithm>
#include <climits>

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

const ResourceTypeAndAmount* FindShortfall(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost,
                                           bool showAlertPanel) {
    for (auto line = cost.begin(); line != cost.end(); ++line) {
        std::int64_t amount = 0;
        // Adds up this kind as far as the current line. With 30 held and two lines of 20, the
        // second line asks for 40 and is the shortfall.
        for (auto earlier = cost.begin(); earlier <= line; ++earlier)
            if (earlier->enumSo_ResourceType == line->enumSo_ResourceType)
                amount += earlier->Amount;
        // The sum is kept in 64 bits and pinned to the range of int, so large lines can't wrap
        // round.
        const int asked = static_cast<int>(std::clamp<std::int64_t>(amount, INT_MIN, INT_MAX));
        if (!store.IsValidToDecrease(line->enumSo_ResourceType, asked, showAlertPanel))
            return &*line;
    }
    return nullptr;
}

bool TryPay(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost) {
    if (FindShortfall(store, cost, true))
        return false;
    // Every line has passed by now, so no payment stops halfway.
    for (const ResourceTypeAndAmount& line : cost)
        store.DecreaseAmount(line.enumSo_ResourceType, line.Amount);
    return true;
}
