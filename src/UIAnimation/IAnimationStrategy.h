#pragma once

namespace UIAnimation {

// What an animated component does for one interaction.
class IAnimationStrategy {
public:
    virtual ~IAnimationStrategy() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace UIAnimation
