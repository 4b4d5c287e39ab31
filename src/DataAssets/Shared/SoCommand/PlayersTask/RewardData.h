#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class ItemInventory_So;
class Item_DataContainer;
class PlayerResources_SO;

// What claiming a task pays.
struct RewardData {
    std::vector<ResourceTypeAndAmount> Reward_ResourceTyeAndAmounts;
    // Collection items; each is also put on offer.
    std::vector<Ref<ItemInventory_So>> itemInventories_So;
    // The templates of decorations.
    std::vector<Ref<Item_DataContainer>> item_DataContainers;

    // The resources may fill the storeroom beyond its capacity. The items are saved as bought.
    void Give(PlayerResources_SO& store) const;
    // Puts those of its items that are saved as bought back on the lists, which live in memory only.
    void RestoreGrantedItems() const;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (Reward_ResourceTyeAndAmounts, itemInventories_So, item_DataContainers))
