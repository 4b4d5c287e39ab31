/*
 * Describes a decoration's data and marks it as bought and in place. MarkOwnedAndApplied sets
 * IsPurchased in memory and has the prefs save both states under this item.
 */
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"

DESCRIBE(Item_DataContainer, Component) {
    FIELDS(CosName, ItemName, BaseLevel, BaseName, IsLocked, ItemReference, ItemSprite, Title, IsPurchased, NextItem,
           Cost);
}

void Item_DataContainer::MarkOwnedAndApplied(SoCommand_PlayerPrefs& prefs) {
    IsPurchased = 1;
    prefs.Save_ItemPurchaseState(true, this);
    prefs.Save_ItemAppliedState(true, this);
}
