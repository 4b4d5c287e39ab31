#pragma once

#include "UIAnimation/UIACategories.h"

namespace UIAnimation {

// Fades or tints an image, which takes StartColor as soon as it is bound and returns to it after Stop.
class UIAColor : public UIAImage {
public:
    enum class AnimationMode { FadeIn, FadeOut, Blink, Pulse, ColorChange, RandomColor, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(AnimationMode, FadeIn, FadeOut, Blink, Pulse, ColorChange, RandomColor, PingPong)

    AnimationMode CurrentMode = AnimationMode::FadeIn;
    Color StartColor;
    Color EndColor{0, 0, 0};
    // Whether a random colour is one of the list, if that has any.
    bool ManualRandomColour = false;
    std::vector<Color> RandomColor;

    void Initialize(GameObject& parent) override;
    void Play() override;
    void Stop() override;

private:
    ::Tween BeginMotion();
    ::Tween ThereAndBack() const;
    Color DrawColor() const;
};

} // namespace UIAnimation
