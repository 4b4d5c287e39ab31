#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class ItemInventory_DataContainer;
class Sprite;

// One collection item: a keepsake that any base can show at its anchor.
class ItemInventory_So : public Asset {
public:
    // Part of its saved keys.
    std::string Name;
    // A locked item's button cannot be pressed.
    bool IsLocked = false;
    Ref<ItemInventory_DataContainer> ItemPrefab;
    // 1 once bought or granted. In memory only: the panels go by the saved state.
    int IsPurchased = 0;
    // The address of ItemPrefab.
    Address ItemReference;
    // How many there are before any is bought.
    int ItemCount = 0;
    Ref<GameObject> UiButtonPrefab;
    std::vector<ResourceTypeAndAmount> Cost;
    // What its button shows.
    Ref<Sprite> ItemSprite;
    std::string Title;
};
