/*
 * Asks the registry to play a clip on the pool that poolId names, on request or on the first
 * frame; it holds no audio source itself.
 */
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"

#include "DataAssets/Shared/Audio/AudioClipData_So.h"
#include "DataAssets/Shared/Audio/SoCommand_AudioPoolRegistry.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(PlayAudioFromPool, Component) {
    FIELDS(registry, poolId, audioClipData_So, playOnAwake);
    OPERATIONS(Play);
}

void PlayAudioFromPool::OnFirstFrame() {
    if (playOnAwake)
        Play();
}

void PlayAudioFromPool::Play() {
    registry->Play(poolId, audioClipData_So);
}
