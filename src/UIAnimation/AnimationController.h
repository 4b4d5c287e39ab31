#pragma once

#include <memory>
#include <vector>

#include "UIAnimation/IAnimationStrategy.h"

namespace UIAnimation {

class UIAnimation;

// Plays and stops a set of clones together.
class AnimationController : public IAnimationStrategy {
public:
    using Clones = std::vector<std::shared_ptr<UIAnimation>>;

    explicit AnimationController(Clones animations) : animations(std::move(animations)) {}

    void Play() override;
    // Each clone from that share of its own length.
    void PlayFrom(float progress) override;
    void Stop() override;
    // The longest of the clones.
    float Length() const override;
    void Halt() override;

private:
    Clones animations;
};

} // namespace UIAnimation
