#pragma once

#include "Engine/Prelude.h"

class AudioClipData_So;
class AudioMixer;
class AudioSource;
class SoCommand_PlayAudio;

// Plays one sound on an audio source of its own: music, or an interface sound.
class PlayAudio : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<SoCommand_PlayAudio> soCommand_PlayAudio;
    Ref<AudioClipData_So> audioClipData;
    Ref<AudioMixer> audioMixer;
    bool playOnAwake = false;
    bool hasLoop = false;
    // They hold until its first frame, when the sound's settings or else the source's values replace them.
    float defaultVolume = 1;
    float defaultPitch = 1;

    void Play();

protected:
    void OnFirstFrame() override;
};
