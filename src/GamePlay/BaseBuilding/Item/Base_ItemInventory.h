#pragma once

#include "Engine/Prelude.h"

class ItemInventory_DataContainer;
class ItemInventory_So;

// The place where a base level shows one collection item.
class Base_ItemInventory : public Component {
public:
    Ref<GameObject> ItemPosition;

    // The applied item and its object, if any, and what is being tried on in its place.
    Ref<ItemInventory_So> itemInventory_So;
    Ref<ItemInventory_DataContainer> CreatedItem;
    Ref<ItemInventory_DataContainer> SelectedPreviwItem;

    // Both replace the earlier preview, and hide or destroy the applied object.
    void Preview(const ItemInventory_So& item);
    void Apply(const ItemInventory_So& item);
    void DropPreview();

private:
    Ref<ItemInventory_DataContainer> Spawn(const ItemInventory_So& item) const;
};
