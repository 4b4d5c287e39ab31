/*
 * Moves an image's colour or alpha with tweens chosen by the mode. Play ends whatever this clone
 * was running, including the way back that Stop began, and starts the motion afresh. Stop ends the
 * motion and tints the image back to StartColor.
 */
#include "UIAnimation/UIAColor.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"

DESCRIBE(UIAnimation::UIAColor, UIAnimation::UIAImage) {
    FIELDS(CurrentMode, StartColor, EndColor, ManualRandomColour, RandomColor);
}

namespace UIAnimation {

void UIAColor::Initialize(GameObject& parent) {
    UIAImage::Initialize(parent);
    if (image)
        image->color = StartColor;
}

void UIAColor::Play() {
    UIAImage::Play();
    if (!image)
        return;
    KillTweens();
    Run(BeginMotion());
}

Tween UIAColor::BeginMotion() {
    switch (CurrentMode) {
    case AnimationMode::FadeIn:
        // The fade runs from transparent to StartColor's own alpha: with an alpha of 0.8 it goes
        // from 0 to 0.8.
        image->color = StartColor.WithAlpha(0);
        return EasedIn(Tween::Fade(image, StartColor.a, duration));
    case AnimationMode::FadeOut:
        image->color = StartColor;
        return EasedOut(Tween::Fade(image, 0, duration));
    case AnimationMode::Blink:
        return ThereAndBack().Looped(Tween::forever);
    case AnimationMode::Pulse:
        return ThereAndBack().Looped(Tween::forever, Tween::Loop::Yoyo);
    case AnimationMode::ColorChange:
        return EasedIn(Tween::Tint(image, EndColor, duration));
    case AnimationMode::RandomColor:
        return EasedIn(Tween::Tint(image, DrawColor(), duration));
    case AnimationMode::PingPong:
        break;
    }
    return ThereAndBack();
}

Tween UIAColor::ThereAndBack() const {
    return TwoLegs(Tween::Tint(image, EndColor, duration / 2), Tween::Tint(image, StartColor, duration / 2));
}

Color UIAColor::DrawColor() const {
    // An empty list falls through to a free draw, as there would be no index to pick.
    if (ManualRandomColour && !RandomColor.empty())
        return RandomColor[Random::Index(RandomColor.size())];
    return {Random::Range(0, 1), Random::Range(0, 1), Random::Range(0, 1)};
}

void UIAColor::Stop() {
    UIAImage::Stop();
    KillTweens();
    // Run comes after KillTweens, which would otherwise end this tint too. With duration 1 the way
    // back takes half a second.
    if (image)
        Run(EasedOut(Tween::Tint(image, StartColor, duration / 2)));
}

} // namespace UIAnimation
