#include "DataAssets/Shared/Resources/Payment.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"

const ResourceTypeAndAmount* FindShortfall(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost) {
    for (const ResourceTypeAndAmount& line : cost)
        if (!store.IsValidToDecrease(line.enumSo_ResourceType, line.Amount, false))
            return &line;
    return nullptr;
}

bool TryPay(PlayerResources_SO& store, std::span<const ResourceTypeAndAmount> cost) {
    for (const ResourceTypeAndAmount& line : cost)
        if (!store.IsValidToDecrease(line.enumSo_ResourceType, line.Amount, true))
            return false;
    for (const ResourceTypeAndAmount& line : cost)
        store.DecreaseAmount(line.enumSo_ResourceType, line.Amount);
    return true;
}
