/*
 * Moves the bound object out and back, or along one path. EndValue is an offset from
 * initialAnchoredPosition in PingPong but a position in TargetPosition. Stop eases back to
 * initialAnchoredPosition.
 */
#include "UIAnimation/UIATranslate.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIATranslate, UIAnimation::UIARectTransform) {
    FIELDS(CurrentMode, StartValue, InitializeStartPosition, AutoStartPosition);
}

namespace UIAnimation {

void UIATranslate::Initialize(GameObject& parent) {
    UIARectTransform::Initialize(parent);
    // Takes precedence over InitializeStartPosition: the object stays put and StartValue is
    // overwritten.
    if (AutoStartPosition)
        StartValue = {initialAnchoredPosition, 0};
    else if (CurrentMode == AnimationMode::TargetPosition && InitializeStartPosition)
        parent.transform.position = StartValue;
}

void UIATranslate::Play() {
    UIARectTransform::Play();
    if (!_parent)
        return;
    if (CurrentMode == AnimationMode::PingPong) {
        // Bound at (100, 50) with an EndValue of (0, 30), it goes to (100, 80) and back.
        Run(Tween::Sequence(_parent)
                .Then(Tween::Move(_parent, initialAnchoredPosition + Vec2(EndValue), duration).Eased(easeIn))
                .Then(Tween::Move(_parent, initialAnchoredPosition, duration).Eased(easeOut)));
        return;
    }
    _parent->transform.position = StartValue;
    Run(Tween::Move(_parent, EndValue, duration).Eased(easeIn));
}

void UIATranslate::Stop() {
    UIARectTransform::Stop();
    if (_parent)
        GoBack(Tween::Move(_parent, initialAnchoredPosition, secondsToGoBack).Eased(Ease::InOutSine));
}

} // namespace UIAnimation
