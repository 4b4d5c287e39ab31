/*
 * Adds up a mixer's decibels and turns them into a factor, computed again only when the sum
 * changes.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(AudioMixer, Asset) {
    FIELDS(parameters);
}

float AudioMixer::Gain() const {
    float level = 0;
    for (const auto& [parameter, decibels] : parameters)
        level += decibels;
    if (level != lastLevel) {
        lastLevel = level;
        // Levels of -14 and -6 add up to -20, a gain of 0.1.
        lastGain = level > silentDecibels ? std::pow(10.0f, level / 20) : 0;
    }
    return lastGain;
}
