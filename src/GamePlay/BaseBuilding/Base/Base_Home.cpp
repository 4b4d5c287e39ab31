/*
 * Registers a home when the component is enabled and withdraws it when disabled, so the calls pair
 * up.
 */
#include "GamePlay/BaseBuilding/Base/Base_Home.h"

#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_Home, Component) {
    FIELDS(baseMosque_So);
}

void Base_Home::OnEnabled() {
    baseMosque_So->RegisterHome();
}

void Base_Home::OnDisabled() {
    baseMosque_So->UnregisterHome();
}
