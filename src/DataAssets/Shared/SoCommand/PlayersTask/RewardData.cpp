/*
 * Pays a reward into the resource store and onto the lists of owned items, and rebuilds those
 * lists from the saved purchases at a later start. Decorations and collection items go through the
 * same two templates, each kind with its own list. Resources are not part of the restore, because
 * the store saves its own amounts.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/RewardData.h"

#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/AssetLibrary.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

namespace {

template <class Item>
void Grant(const std::vector<Ref<Item>>& items, std::vector<Ref<Item>>& list) {
    for (const Ref<Item>& item : items) {
        item->IsPurchased = 1;
        // The saved state is what Restore reads later; without it the item would be gone from the
        // list after a restart.
        Shared<SoCommand_PlayerPrefs>()->Save_ItemPurchaseState(true, item);
        list.push_back(item);
    }
}

template <class Item>
void Restore(const std::vector<Ref<Item>>& items, std::vector<Ref<Item>>& list) {
    for (const Ref<Item>& item : items) {
        // Items of rewards that are still unclaimed are skipped here, so a restore can be run over
        // the rewards of any task.
        if (Shared<SoCommand_PlayerPrefs>()->Load_ItemPurchaseState(item) != 1)
            continue;
        item->IsPurchased = 1;
        // The item may be on the list already, for instance when two rewards name it.
        if (std::ranges::find(list, item) == list.end())
            list.push_back(item);
    }
}

} // namespace

void RewardData::Give(PlayerResources_SO& store) const {
    for (const auto& [amount, kind] : Reward_ResourceTyeAndAmounts)
        store.IncreaseAmount(kind, amount);
    Grant(item_DataContainers, Shared<AllItem_So>()->AllPurchasedItems);
    Grant(itemInventories_So, Shared<AllItemInventory_So>()->AllAvailableItems);
}

void RewardData::RestoreGrantedItems() const {
    Restore(item_DataContainers, Shared<AllItem_So>()->AllPurchasedItems);
    Restore(itemInventories_So, Shared<AllItemInventory_So>()->AllAvailableItems);
}
