#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Fills an image from StartValue to EndValue. Stop puts it back at once, and a Normal fill stops itself when it is
// full.
class UIAFillAmount : public UIAImage {
public:
    enum class AnimationMode { Normal, PingPong, Step };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, Normal, PingPong, Step)

    AnimationMode CurrentMode = AnimationMode::Normal;
    float StartValue = 0;
    float EndValue = 1;
    int Steps = 4;
    // Between two steps, on top of the duration.
    float StepPauseTime = 0.5f;
    float minStartValue = 0;
    float maxStartValue = 1;
    float minEndValue = 0;
    float maxEndValue = 1;

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;
    float Length() const override;

private:
    ::Tween StepByStep() const;
};

} // namespace UIAnimation
