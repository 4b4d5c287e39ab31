#pragma once

#include "Engine/Prelude.h"

class AudioClipData_So;
class EnumSo_AudioPool;
class SoCommand_AudioPoolRegistry;

// Plays one effect on a shared source, so the sound outlasts this object.
class PlayAudioFromPool : public Component {
public:
    Ref<SoCommand_AudioPoolRegistry> registry;
    Ref<EnumSo_AudioPool> poolId;
    Ref<AudioClipData_So> audioClipData_So;
    bool playOnAwake = false;

    void Play();

protected:
    void OnFirstFrame() override;
};
