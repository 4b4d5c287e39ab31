#pragma once

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

class SoCommand_PlayerPrefs;

// One aspect of a decoration's or a collection item's button. The button is given its item after it has been made, so
// a part does its work on its first frame; the lists are made anew whenever they change.
class ItemButtonPart : public Component {
public:
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;

protected:
    // Each is empty on the other kind of button.
    Ref<Item_DataContainer> Decoration() const;
    Ref<ItemInventory_So> CollectionItem() const;
};
