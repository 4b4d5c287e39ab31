#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/WaveFile.h"

// A sound that the build has made. Content refers to it by its recipe's name.
class AudioClip : public Asset {
public:
    explicit AudioClip(const std::filesystem::path& file) : wave(file) {}

    const WaveFile wave;
};
