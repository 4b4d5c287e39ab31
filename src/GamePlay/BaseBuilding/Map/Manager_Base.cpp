/*
 * Empties the shared lists on creation. Decorations that Item_Intialize had added before that
 * moment would be lost.
 */
#include "GamePlay/BaseBuilding/Map/Manager_Base.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Manager_Base, Component) {
    FIELDS(allBase_So, allItem_So);
}

void Manager_Base::OnCreated() {
    allBase_So->ClearAllBase();
    allItem_So->AllPurchasedItems.clear();
}
