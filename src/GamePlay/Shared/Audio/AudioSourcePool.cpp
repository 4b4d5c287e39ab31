/*
 * Creates a set of audio sources under one child object and plays clips on them. The pool is
 * registered under its poolId while it is enabled and withdrawn when it is disabled. Play picks a
 * source through GetSource and leaves the playing itself to the rules passed in.
 */
#include "GamePlay/Shared/Audio/AudioSourcePool.h"

#include "DataAssets/Shared/Audio/SoCommand_AudioPoolRegistry.h"
#include "DataAssets/Shared/Audio/SoCommand_PlayAudio.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioSource.h"

DESCRIBE(AudioSourcePool, Component) {
    FIELDS(soCommand_AudioPoolRegistry, poolId, sfxMixerGroup, poolSize);
}

void AudioSourcePool::OnCreated() {
    const Ref<GameObject> sourcesRoot = Owner().AddChild("PooledAudioSources");
    // A poolSize of 0 or less still makes one source, so the modulo in GetSource never divides by
    // zero once the pool is created.
    for (int number = 1; number <= std::max(poolSize, 1); ++number) {
        const auto source =
            sourcesRoot->AddChild(fmt::format("PooledAudioSource_{}", number))->AddComponent<AudioSource>();
        source->output = sfxMixerGroup;
        sources.push_back(source);
    }
}

void AudioSourcePool::OnEnabled() {
    soCommand_AudioPoolRegistry->Register(poolId, this);
}

void AudioSourcePool::OnDisabled() {
    soCommand_AudioPoolRegistry->Unregister(poolId, this);
}

// An empty clip is ignored, and so is a call that comes before OnCreated has filled the pool.
void AudioSourcePool::Play(const Ref<AudioClipData_So>& clipData, const SoCommand_PlayAudio& rules) {
    if (clipData && !sources.empty())
        rules.ApplyAndPlayPooled(*GetSource(), clipData);
}

Ref<AudioSource> AudioSourcePool::GetSource() {
    for (const auto& source : sources)
        if (!source->IsPlaying())
            return source;
    // exchange returns the old index and stores the next one: with 6 sources, index 5 is used now
    // and 0 is kept for the next time. The index moves only when every source is busy.
    return sources[std::exchange(roundRobinIndex, (roundRobinIndex + 1) % sources.size())];
}
