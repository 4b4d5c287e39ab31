#pragma once

#include "Engine/Prelude.h"

class Item_DataContainer;

// The decorations that are showing in the village, and the templates that task rewards have granted.
class AllItem_So : public SharedAsset {
public:
    std::vector<Ref<Item_DataContainer>> AllPurchasedItems;
};
