#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Moves its object by EndValue and back, taking the duration each way, or from StartValue to EndValue. It never uses
// the curves.
class UIATranslate : public UIARectTransform {
public:
    enum class AnimationMode { PingPong, TargetPosition };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, PingPong, TargetPosition)

    AnimationMode CurrentMode = AnimationMode::PingPong;
    Vec3 StartValue{};
    // Moves to StartValue as soon as it is bound.
    bool InitializeStartPosition = false;
    // Starts from where the object was when it was bound.
    bool AutoStartPosition = false;

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;
    float Length() const override { return CurrentMode == AnimationMode::PingPong ? 2 * duration : duration; }
};

} // namespace UIAnimation
