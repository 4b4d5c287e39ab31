#pragma once

#include "Engine/Prelude.h"

class Item_DataContainer;
class Sprite;

// One cosmetic slot of a base level. It holds at most one item.
struct CosData : Tracked {
    // Unique within the level, and part of the slot's saved key.
    std::string CosName;
    // The templates on offer.
    std::vector<Ref<Item_DataContainer>> AllItemsPrefabs;
    // A locked slot gets no button.
    bool IsLocked = false;
    // What its button shows.
    Ref<Sprite> CosSprite;
    std::string Title;

    // What stands in the slot now, and what is being tried on in its place.
    Ref<Item_DataContainer> CreatedItem;
    Ref<Item_DataContainer> SelectedItemPreview;
};
BOOST_DESCRIBE_STRUCT(CosData, (), (CosName, AllItemsPrefabs, IsLocked, CosSprite, Title))
