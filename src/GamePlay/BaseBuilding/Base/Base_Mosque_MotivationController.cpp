/*
 * Copies a mosque level's figures into two shared assets: the motivation limits on creation, and
 * the level each time the component is enabled.
 */
#include "GamePlay/BaseBuilding/Base/Base_Mosque_MotivationController.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"

DESCRIBE(Base_Mosque_MotivationController, Component) {
    FIELDS(MaxAmount, increaseMotivationTime, playerResources_SO, baseMosque_So);
}

void Base_Mosque_MotivationController::OnCreated() {
    playerResources_SO->MaxMotivation = MaxAmount;
    playerResources_SO->IncreaseMotivationTime = increaseMotivationTime;
}

void Base_Mosque_MotivationController::OnEnabled() {
    // The level comes from the container on the same object, so it is not entered twice.
    baseMosque_So->MosqueLevel = GetComponent<Base_DataContainer>()->BaseLevel;
}
