#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Prelude.h"

class AudioClip;

// How a sound is played. Several sounds may share one.
class AudioSettings_So : public Asset {
public:
    // Each replaces the player's own value when its switch is on.
    bool HasVolume = false;
    float Volume = 0;
    bool HasPitch = false;
    float Pitch = 0;

    // Every play adds an offset of up to the variance, either way.
    bool useRandomVolume = false;
    float volumeVariance = 0.1f;
    bool useRandomPitch = false;
    float pitchVariance = 0.1f;

    bool useFadeIn = false;
    float fadeInDuration = 0;
    Ease fadeEase = Ease::Linear;

    std::vector<Ref<AudioClip>> randomClips;

    // One of the random clips, or the given one when there are none.
    Ref<AudioClip> GetSelectedClip(const Ref<AudioClip>& audioClip) const;
};
