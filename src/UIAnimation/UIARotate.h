#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Turns its object. After Stop, that turns back to where it was bound.
class UIARotate : public UIARectTransform {
public:
    // Normal turns by EndValue and back; SideToSide swings by minEndValue, then by maxEndValue, and stops itself;
    // Shake has EndValue for its strength; Clockwise turns to the angle EndValue again and again.
    enum class AnimationMode { Normal, SideToSide, Shake, Clockwise };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, Normal, SideToSide, Shake, Clockwise)

    AnimationMode CurrentMode = AnimationMode::Normal;

    void Play() override;
    void Stop() override;
    // A Normal turn comes back as slowly as it went.
    float Length() const override { return CurrentMode == AnimationMode::Normal ? 2 * duration : duration; }

private:
    void TurnAndReturn();
    void SwingBothWays();
};

} // namespace UIAnimation
