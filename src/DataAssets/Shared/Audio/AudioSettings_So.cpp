/*
 * Lists the fields of the playback settings and picks the clip for a single play.
 */
#include "DataAssets/Shared/Audio/AudioSettings_So.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Random.h"

DESCRIBE(AudioSettings_So, Asset) {
    FIELDS(HasVolume, Volume, HasPitch, Pitch, useRandomVolume, volumeVariance, useRandomPitch, pitchVariance,
           useFadeIn, fadeInDuration, fadeEase, randomClips);
}

Ref<AudioClip> AudioSettings_So::GetSelectedClip(const Ref<AudioClip>& audioClip) const {
    std::vector clips = randomClips;
    // Works on a copy, so empty slots are skipped without touching the list itself; a list of
    // nothing but empty slots counts as empty.
    std::erase(clips, nullptr);
    return clips.empty() ? audioClip : clips[Random::Index(clips.size())];
}
