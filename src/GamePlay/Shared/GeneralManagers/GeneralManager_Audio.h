#pragma once

#include "Engine/Prelude.h"

class PlayAudio;
class SoCommand_SetAudioMixer;

class GeneralManager_StartMusic : public Component {
public:
    Ref<PlayAudio> playAudio;

    void StartPlay();
};

// Applies the saved sound settings at boot, and only then starts the music.
class GeneralManager_LoadAudioSetting : public Component {
public:
    Ref<SoCommand_SetAudioMixer> soCommand_SetAudioMixer;
    Ref<GeneralManager_StartMusic> startMusic;

protected:
    void OnCreated() override;
};
