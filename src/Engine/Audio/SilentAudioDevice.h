#pragma once

#include "Engine/Audio/AudioDevice.h"

// Plays nothing, but each sound lasts as long on the game's clock as it would on a real device.
class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<Voice> Play(const WaveFile& sound, const Playback& playback) override;
    // The game's clock stands still by itself.
    void SetPaused(bool) override {}
};
