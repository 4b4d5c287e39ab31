/*
 * Resets the shared player record as soon as the component is created, and logs it.
 */
#include "GamePlay/BaseBuilding/Map/Player_Initialize.h"

#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Player_Initialize, Component) {
    FIELDS(soCommand_Player);
}

void Player_Initialize::OnCreated() {
    soCommand_Player->Reset();
    Log::Info("Reset()");
}
