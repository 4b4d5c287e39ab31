/*
 * Sets logging and development mode in OnCreated, ahead of the scene load in OnFirstFrame, so that
 * the next scene finds both in place.
 */
#include "GamePlay/Shared/GeneralManagers/StartGame.h"

#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/LaunchSettings.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"

DESCRIBE(StartGame, Component) {
    FIELDS(soCommand_Player, assetReference_BootstrapScene, isDevelopmentMode, LogEnabled);
}

void StartGame::OnCreated() {
    Log::SetEnabled(LogEnabled);
    // Either source is enough; neither can switch the other off.
    soCommand_Player->DevelopmentMode = isDevelopmentMode || Service<LaunchSettings>().developmentMode;
}

void StartGame::OnFirstFrame() {
    LoadAsset_Addressable::LoadScene(assetReference_BootstrapScene);
}
