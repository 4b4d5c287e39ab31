#pragma once

#include <memory>

#include "Engine/Audio/WaveFile.h"

struct Playback {
    // From 0 to 1.
    float gain = 1;
    // Above 0. At 2 the sound is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;

    bool operator==(const Playback&) const = default;
};

// One playing of a sound. Destroying it stops the sound; it must go before its device does.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Adjust(const Playback& playback) = 0;
    // False once the sound has run out.
    virtual bool IsPlaying() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<Voice> Play(const WaveFile& sound, const Playback& playback) = 0;
    // Holds every voice where it is, as while the game is minimised.
    virtual void SetPaused(bool paused) = 0;
};

// The run's device: the host's, or a silent one when it provides none.
AudioDevice& Audio();
