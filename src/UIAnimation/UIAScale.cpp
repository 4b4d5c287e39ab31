/*
 * Sets the start scale and runs the tweens that lead away from it, in one leg or two. Stop eases
 * back to initialScale, whatever the mode.
 */
#include "UIAnimation/UIAScale.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAScale, UIAnimation::UIARectTransform) {
    FIELDS(CurrentMode, StartValue, AutoStartVelue, Advanced, MiddleValue);
}

namespace UIAnimation {

void UIAScale::Initialize(GameObject& parent) {
    UIARectTransform::Initialize(parent);
    if (CurrentMode == AnimationMode::TargetSize && !AutoStartVelue)
        parent.transform.scale = StartValue;
}

void UIAScale::Play() {
    UIARectTransform::Play();
    if (!_parent)
        return;
    if (CurrentMode == AnimationMode::PingPong) {
        Run(TwoLegs(Tween::Scale(_parent, EndValue, duration), Tween::Scale(_parent, initialScale, duration)));
        return;
    }
    // Set again at each Play, so that a replay does not start from where the last one ended.
    if (!AutoStartVelue)
        _parent->transform.scale = StartValue;
    // With a duration of 2, an Advanced one reaches MiddleValue after 1 second and EndValue after
    // another.
    if (Advanced)
        Run(TwoLegs(Tween::Scale(_parent, MiddleValue, duration / 2), Tween::Scale(_parent, EndValue, duration / 2)));
    else
        Run(EasedIn(Tween::Scale(_parent, EndValue, duration)));
}

void UIAScale::Stop() {
    UIARectTransform::Stop();
    if (_parent)
        GoBack(Tween::Scale(_parent, initialScale, secondsToGoBack).Eased(Ease::InOutSine));
}

} // namespace UIAnimation
