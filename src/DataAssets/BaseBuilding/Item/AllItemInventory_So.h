#pragma once

#include "Engine/Prelude.h"

class ItemInventory_So;

// The lists of collection items.
class AllItemInventory_So : public SharedAsset {
public:
    // On offer in the collection list; task rewards add to it.
    std::vector<Ref<ItemInventory_So>> AllAvailableItems;
    // One entry for every collection object that has been shown in this run.
    std::vector<Ref<ItemInventory_So>> AllPurchasedItemInventory;
};
