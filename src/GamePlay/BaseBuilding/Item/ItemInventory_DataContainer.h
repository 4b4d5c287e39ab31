#pragma once

#include "Engine/Prelude.h"

class ItemInventory_So;

// Says which collection item an object is.
class ItemInventory_DataContainer : public Component {
public:
    Ref<ItemInventory_So> itemInventory_So;
};
