/*
 * Writes this level's home requirement into the shared BaseMosque_So each time the component is
 * enabled.
 */
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_Mosque_HomeNeeded, Component) {
    FIELDS(homeNeeded, baseMosque_So);
}

void Base_Mosque_HomeNeeded::OnEnabled() {
    baseMosque_So->HomeNeeded = homeNeeded;
}
