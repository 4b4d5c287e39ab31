/*
 * Prepares a dedicated audio source on the first frame, then plays its clip on request.
 */
#include "GamePlay/Shared/Audio/PlayAudio.h"

#include "DataAssets/Shared/Audio/AudioClipData_So.h"
#include "DataAssets/Shared/Audio/SoCommand_PlayAudio.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioSource.h"

DESCRIBE(PlayAudio, Component) {
    FIELDS(audioSource, soCommand_PlayAudio, audioClipData, audioMixer, playOnAwake, hasLoop, defaultVolume,
           defaultPitch);
    OPERATIONS(Play);
}

void PlayAudio::OnFirstFrame() {
    // This comes before the optional Play, which passes on the base volume and pitch stored here.
    const auto base = soCommand_PlayAudio->PrepareDedicatedSource(*audioSource, audioClipData, hasLoop, audioMixer);
    defaultVolume = base.volume;
    defaultPitch = base.pitch;
    if (playOnAwake)
        Play();
}

// Hands over the stored base values rather than whatever volume and pitch the source has at the
// moment.
void PlayAudio::Play() {
    soCommand_PlayAudio->ApplyAndPlay(*audioSource, audioClipData, {defaultVolume, defaultPitch}, hasLoop);
}
