#pragma once

namespace UIAnimation {

// What an animated component does for one interaction.
class IAnimationStrategy {
public:
    virtual ~IAnimationStrategy() = default;

    virtual void Play() = 0;
    // Plays it as if it had begun that share of its length ago.
    virtual void PlayFrom(float progress) = 0;
    virtual void Stop() = 0;
    // How long the last Play lasts, a round of an endless one.
    virtual float Length() const = 0;
    // Ends what Play started where it is, without what Stop does.
    virtual void Halt() = 0;
};

} // namespace UIAnimation
