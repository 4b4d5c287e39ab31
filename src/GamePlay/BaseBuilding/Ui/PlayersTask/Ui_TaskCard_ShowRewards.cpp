/*
 * Fills the reward area with one instance per reward, first both kinds of item as pictures, then
 * the resources as cards with amount and sprite. Show only adds children, so a second Init on the
 * same card would list the rewards twice.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_ShowRewards.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeImage.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"

DESCRIBE(Ui_TaskCard_ShowRewards, Component) {
    FIELDS(playerResources_SO, rewardParent, ItemRewardPrefab, costCardPrefab);
}

void Ui_TaskCard_ShowRewards::Show() {
    const RewardData& reward = baseTask->Reward;
    // Both item lists share one prefab, since only the sprite is shown.
    for (const auto& item : reward.itemInventories_So)
        Instantiate(ItemRewardPrefab, rewardParent)->ChangeImage(item->ItemSprite);
    for (const auto& item : reward.item_DataContainers)
        Instantiate(ItemRewardPrefab, rewardParent)->ChangeImage(item->ItemSprite);
    for (const auto& [amount, kind] : reward.Reward_ResourceTyeAndAmounts)
        Instantiate(costCardPrefab, rewardParent)->Initialize(amount, playerResources_SO->GetSprite(kind), kind);
}
