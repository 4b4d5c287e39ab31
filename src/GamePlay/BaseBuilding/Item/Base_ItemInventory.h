#pragma once

#include "Engine/Prelude.h"

class ItemInventory_DataContainer;
class ItemInventory_So;

// The place where a base level shows one collection item.
class Base_ItemInventory : public Component {
public:
    Ref<GameObject> ItemPosition;
    // When the player has put an item here, to try it or for good.
    Callbacks onPlaced;

    // The applied item and its object, if any, and what is being tried on in its place.
    Ref<ItemInventory_So> itemInventory_So;
    Ref<ItemInventory_DataContainer> CreatedItem;
    Ref<ItemInventory_DataContainer> SelectedPreviwItem;
    // What the last Apply replaced. It goes at the end of that frame.
    Ref<ItemInventory_DataContainer> PreviousItem;

    // Both replace the earlier preview, and hide or destroy the applied object.
    void Preview(const ItemInventory_So& item);
    void Apply(const ItemInventory_So& item);
    void DropPreview();

private:
    Ref<ItemInventory_DataContainer> Spawn(const ItemInventory_So& item) const;
};
