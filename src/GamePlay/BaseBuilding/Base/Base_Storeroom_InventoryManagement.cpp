/*
 * Hands this level's capacity to the shared player resources on creation, so a newly built level
 * sets its own.
 */
#include "GamePlay/BaseBuilding/Base/Base_Storeroom_InventoryManagement.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_Storeroom_InventoryManagement, Component) {
    FIELDS(MaxAmount, playerResources_SO);
}

void Base_Storeroom_InventoryManagement::OnCreated() {
    playerResources_SO->SetStoreroom_MaxAmount(MaxAmount);
}
