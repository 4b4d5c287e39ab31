#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Sets a parameter of its object's animator. Stop clears it.
class UIAAnimator : public UIAVantorAnimation {
public:
    enum class AnimationMode { Trigger, Bool };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, Trigger, Bool)

    AnimationMode animationMode = AnimationMode::Trigger;
    // The parameter.
    std::string AnimationName;
    // For a bool.
    bool value = false;

    void Play() override;
    void Stop() override;
    // What it sets off takes its own time.
    float Length() const override { return 0; }
};

} // namespace UIAnimation
