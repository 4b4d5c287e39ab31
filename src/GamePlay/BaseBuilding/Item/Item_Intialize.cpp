/*
 * Adds the object's Item_DataContainer to the shared AllPurchasedItems list on enabling and erases
 * it on disabling, so a hidden decoration does not stay listed.
 */
#include "GamePlay/BaseBuilding/Item/Item_Intialize.h"

#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(Item_Intialize, Component) {
    FIELDS(allItem_So);
}

void Item_Intialize::OnEnabled() {
    allItem_So->AllPurchasedItems.push_back(GetComponent<Item_DataContainer>());
}

void Item_Intialize::OnDisabled() {
    std::erase(allItem_So->AllPurchasedItems, GetComponent<Item_DataContainer>());
}
