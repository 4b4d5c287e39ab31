/*
 * Applies the stored mixer settings and then starts the music, both within OnCreated; callback
 * lists can also start the music through the StartPlay operation.
 */
#include "GamePlay/Shared/GeneralManagers/GeneralManager_Audio.h"

#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Audio/PlayAudio.h"

DESCRIBE(GeneralManager_StartMusic, Component) {
    FIELDS(playAudio);
    OPERATIONS(StartPlay);
}

DESCRIBE(GeneralManager_LoadAudioSetting, Component) {
    FIELDS(soCommand_SetAudioMixer, startMusic);
}

void GeneralManager_StartMusic::StartPlay() {
    playAudio->Play();
}

void GeneralManager_LoadAudioSetting::OnCreated() {
    soCommand_SetAudioMixer->LoadAndApply();
    startMusic->StartPlay();
}
