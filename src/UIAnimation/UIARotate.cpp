/*
 * Turns each mode into rotation tweens and hands them to Run, which keeps them for KillTweens. Two
 * modes do more once a tween completes: Normal turns back and SideToSide calls Stop.
 */
#include "UIAnimation/UIARotate.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIARotate, UIAnimation::UIARectTransform) {
    FIELDS(CurrentMode);
}

namespace UIAnimation {

namespace {

float WorldRotation(const Ref<GameObject>& object) {
    return object ? object->transform.rotation + WorldRotation(object->Parent()) : 0;
}

} // namespace

void UIARotate::Play() {
    UIARectTransform::Play();
    if (!_parent)
        return;
    switch (CurrentMode) {
    case AnimationMode::Normal:
        TurnAndReturn();
        break;
    case AnimationMode::SideToSide:
        SwingBothWays();
        break;
    case AnimationMode::Shake:
        // A shake that began in the middle of another would end askew.
        KillTweens();
        _parent->transform.rotation = initialRotation;
        Run(EasedIn(Tween::ShakeRotation(_parent, EndValue.z, duration)));
        break;
    case AnimationMode::Clockwise:
        // EndValue is a world angle but the tween sets a local one: under parents turned by 30 in
        // all, 90 becomes 60.
        Run(EasedIn(Tween::Rotate(_parent, EndValue.z - WorldRotation(_parent->Parent()), duration)))
            .Looped(Tween::forever);
        break;
    }
}

void UIARotate::TurnAndReturn() {
    const ::Tween turn = Run(EasedIn(Tween::Rotate(_parent, initialRotation + EndValue.z, duration)));
    // InRealTime comes after Run, so the way back is on scaled time even for an Unscaled
    // animation.
    WhenComplete(turn, [this] { Run(EasedOut(Tween::Rotate(_parent, initialRotation, duration))).InRealTime(false); });
}

void UIARotate::SwingBothWays() {
    // From 10, with -15 and 15, it swings to -5 and then to 25, each in half the duration.
    const auto swing = [&](Vec3 by) { return Tween::RotateShortestWay(_parent, initialRotation + by.z, duration / 2); };
    WhenComplete(Run(TwoLegs(swing(minEndValue), swing(maxEndValue))), [this] { Stop(); });
}

void UIARotate::Stop() {
    UIARectTransform::Stop();
    if (_parent)
        GoBack(Tween::RotateShortestWay(_parent, initialRotation, duration).Eased(easeOut));
}

} // namespace UIAnimation
