/*
 * Maps a pool's identity to the live pool and forwards plays to it, handing over the shared play
 * rules. Entries are keyed by the identity asset's address, so two assets with equal names are
 * still two pools.
 */
#include "DataAssets/Shared/Audio/SoCommand_AudioPoolRegistry.h"

#include "DataAssets/Shared/Audio/AudioClipData_So.h"
#include "DataAssets/Shared/Audio/SoCommand_PlayAudio.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Audio/AudioSourcePool.h"

DESCRIBE(SoCommand_AudioPoolRegistry, SharedAsset) {
    FIELDS(soCommand_PlayAudio);
}

void SoCommand_AudioPoolRegistry::Register(const Ref<EnumSo_AudioPool>& poolId, const Ref<AudioSourcePool>& pool) {
    if (poolId && pool)
        pools[poolId.Get()] = pool;
}

void SoCommand_AudioPoolRegistry::Unregister(const Ref<EnumSo_AudioPool>& poolId, const Ref<AudioSourcePool>& pool) {
    // If pool B has replaced pool A, A's call finds B here and leaves the entry alone.
    if (Find(poolId) == pool)
        pools.erase(poolId.Get());
}

void SoCommand_AudioPoolRegistry::Play(const Ref<EnumSo_AudioPool>& poolId,
                                       const Ref<AudioClipData_So>& clipData) const {
    const Ref<AudioSourcePool> pool = Find(poolId);
    // The data's own clip is required, even when its settings list random clips.
    if (pool && clipData && clipData->audioClip)
        pool->Play(clipData, *soCommand_PlayAudio);
}

Ref<AudioSourcePool> SoCommand_AudioPoolRegistry::Find(const Ref<EnumSo_AudioPool>& poolId) const {
    const auto entry = pools.find(poolId.Get());
    return entry == pools.end() ? nullptr : entry->second;
}
