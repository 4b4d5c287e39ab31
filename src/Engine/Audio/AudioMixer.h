#pragma once

#include <map>

#include "Engine/Assets/Asset.h"

// Sets the level of all the sources that play into it.
class AudioMixer : public Asset {
public:
    // At this level and below, nothing is heard.
    static constexpr float silentDecibels = -80;

    // Its exposed levels, in decibels, which add up.
    std::map<std::string, float> parameters{{"Volume", 0.0f}};

    // Both throw for a parameter that it does not expose.
    float GetFloat(const std::string& parameter) const { return parameters.at(parameter); }
    void SetFloat(const std::string& parameter, float decibels) { parameters.at(parameter) = decibels; }

    // What a source's volume is multiplied by.
    float Gain() const;

private:
    // Every playing source asks in every frame, and the levels seldom move.
    mutable float lastLevel = 0;
    mutable float lastGain = 1;
};
