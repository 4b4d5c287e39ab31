#include "Engine/Audio/AudioMixer.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(AudioMixer, Asset) {
    FIELDS(parameters);
}

float AudioMixer::Gain() const {
    float level = 0;
    for (const auto& [parameter, decibels] : parameters)
        level += decibels;
    return level > silentDecibels ? std::pow(10.0f, level / 20) : 0;
}
