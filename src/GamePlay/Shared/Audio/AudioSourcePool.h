#pragma once

#include "Engine/Prelude.h"

class AudioClipData_So;
class AudioMixer;
class AudioSource;
class EnumSo_AudioPool;
class SoCommand_AudioPoolRegistry;
class SoCommand_PlayAudio;

// A fixed number of audio sources, made once and shared by all the effects that name this pool.
class AudioSourcePool : public Component {
public:
    Ref<SoCommand_AudioPoolRegistry> soCommand_AudioPoolRegistry;
    Ref<EnumSo_AudioPool> poolId;
    Ref<AudioMixer> sfxMixerGroup;
    // At least one is made.
    int poolSize = 6;

    void Play(const Ref<AudioClipData_So>& clipData, const SoCommand_PlayAudio& rules);
    // The first silent one. When all are busy they are taken over in turn.
    Ref<AudioSource> GetSource();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Ref<AudioSource>> sources;
    std::size_t roundRobinIndex = 0;
};
