#pragma once

#include <unordered_map>

#include "Engine/Prelude.h"

class AudioClipData_So;
class AudioSourcePool;
class EnumSo_AudioPool;
class SoCommand_PlayAudio;

// The enabled pools of audio sources, by their identity.
class SoCommand_AudioPoolRegistry : public SharedAsset {
public:
    Ref<SoCommand_PlayAudio> soCommand_PlayAudio;

    // A later pool takes the place of an earlier one, which then unregisters to no effect.
    void Register(const Ref<EnumSo_AudioPool>& poolId, const Ref<AudioSourcePool>& pool);
    void Unregister(const Ref<EnumSo_AudioPool>& poolId, const Ref<AudioSourcePool>& pool);

    // Silently does nothing without the pool or without a clip.
    void Play(const Ref<EnumSo_AudioPool>& poolId, const Ref<AudioClipData_So>& clipData) const;

private:
    Ref<AudioSourcePool> Find(const Ref<EnumSo_AudioPool>& poolId) const;

    std::unordered_map<const EnumSo_AudioPool*, Ref<AudioSourcePool>> pools;
};
