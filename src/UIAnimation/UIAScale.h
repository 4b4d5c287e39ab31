#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Scales its object to EndValue and back, taking the duration each way, or from StartValue to EndValue.
class UIAScale : public UIARectTransform {
public:
    enum class AnimationMode { PingPong, TargetSize };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, PingPong, TargetSize)

    AnimationMode CurrentMode = AnimationMode::PingPong;
    Vec3 StartValue{};
    // Starts from the scale that the object has at each Play.
    bool AutoStartVelue = false;
    // Passes through MiddleValue at half time.
    bool Advanced = false;
    Vec3 MiddleValue{};

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;
    float Length() const override { return CurrentMode == AnimationMode::PingPong ? 2 * duration : duration; }
};

} // namespace UIAnimation
