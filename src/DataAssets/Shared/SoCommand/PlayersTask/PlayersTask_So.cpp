/*
 * Answers each kind of older task straight from the bases or the resource store at the moment of
 * asking, so an answer can turn from yes to no when resources are spent. Collecting and paying
 * share one test, and pay alone changes the store.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_So.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(PlayersTask_So, Asset) {
    FIELDS(IsBuildBase, IsCollectResource, IsPayResource, Description);
}

DESCRIBE(Task_BuildBase_So, PlayersTask_So) {
    FIELDS(baseName, allBaseSo);
}

DESCRIBE(Task_CollectingResource_So, PlayersTask_So) {
    FIELDS(playerResources, resourceTypeAndAmounts);
}

DESCRIBE(Task_PayResource_So, PlayersTask_So) {
    FIELDS(playerResources_SO, resourceTypeAndAmounts);
    OPERATIONS(pay);
}

namespace {

bool HoldsAll(PlayerResources_SO& store, const std::vector<ResourceTypeAndAmount>& lines) {
    return std::ranges::all_of(lines, [&](const ResourceTypeAndAmount& line) {
        // No alert here: asking whether a task is done must not open a panel.
        return store.IsValidToDecrease(line.enumSo_ResourceType, line.Amount, false);
    });
}

} // namespace

bool Task_BuildBase_So::IsCompleted() const {
    return allBaseSo->HasReached(baseName, 0);
}

bool Task_CollectingResource_So::IsCompleted() const {
    return HoldsAll(*playerResources, resourceTypeAndAmounts);
}

bool Task_PayResource_So::IsCompleted() const {
    return HoldsAll(*playerResources_SO, resourceTypeAndAmounts);
}

void Task_PayResource_So::pay() {
    // Each line is checked and taken by itself, since DecreaseAmount does not refuse. With 60
    // coins and 1 plank, {Coin: 50, WoodPlank: 2} takes the 50 coins and opens the alert for the
    // planks.
    for (const auto& [amount, kind] : resourceTypeAndAmounts)
        if (playerResources_SO->IsValidToDecrease(kind, amount, true))
            playerResources_SO->DecreaseAmount(kind, amount);
}
