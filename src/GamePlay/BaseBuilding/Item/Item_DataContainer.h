#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

class SoCommand_PlayerPrefs;
class Sprite;

// Says which decoration an object is. Its saved states are keyed by the four names and numbers at the top.
class Item_DataContainer : public Component {
public:
    // The slot that it fits.
    std::string CosName;
    std::string ItemName;
    int BaseLevel = 0;
    std::string BaseName;
    // A locked item's button cannot be pressed.
    bool IsLocked = false;
    // Its own template.
    Address ItemReference;
    // What its button shows.
    Ref<Sprite> ItemSprite;
    std::string Title;
    // 1 once bought, carried over, restored or granted. In memory only: the panels go by the saved state.
    int IsPurchased = 0;
    // What takes its place when its base is upgraded.
    Ref<Item_DataContainer> NextItem;
    std::vector<ResourceTypeAndAmount> Cost;

    // For an item that takes its slot without being bought: one that is restored, or carried over an upgrade.
    void MarkOwnedAndApplied(SoCommand_PlayerPrefs& prefs);
};
