/*
 * Holds what the kinds of animation share. A kind's Play calls this one first, then builds tweens
 * and starts them through Run, whose list is what Skip and KillTweens work on.
 */
#include "UIAnimation/UIAnimation.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Random.h"

DESCRIBE(UIAnimation::UIAnimation, Asset) {
    FIELDS(OnAnimationStart, OnAnimationStop, timeScaleMod, Tween, easeIn, easeOut, curveIn, curveOut);
    FIELDS(Randomize, minDuration, maxDuration, duration);
}

namespace UIAnimation {

void UIAnimation::Initialize(GameObject& parent) {
    _parent = &parent;
}

void UIAnimation::Play() {
    // Drawn before a kind builds its tweens, so that they and Length use the new value.
    if (Randomize)
        duration = Random::Range(minDuration, maxDuration);
    OnAnimationStart.Invoke();
}

void UIAnimation::Stop() {
    OnAnimationStop.Invoke();
}

Tween UIAnimation::EasedIn(const ::Tween& tween) const {
    return Tween ? tween.Eased(easeIn) : tween.Eased(curveIn);
}

Tween UIAnimation::EasedOut(const ::Tween& tween) const {
    return Tween ? tween.Eased(easeOut) : tween.Eased(curveOut);
}

Tween UIAnimation::TwoLegs(const ::Tween& first, const ::Tween& second) const {
    return Tween::Sequence(_parent).Then(EasedIn(first)).Then(EasedOut(second));
}

Tween UIAnimation::Run(const ::Tween& tween) {
    std::erase_if(tweens, std::not_fn(&::Tween::IsPlaying));
    return tweens.emplace_back(tween.InRealTime(timeScaleMod == TimeScaleMod::Unscaled));
}

void UIAnimation::Skip(float seconds) {
    // A callback may start more.
    for (const ::Tween& tween : std::vector(tweens))
        tween.Skip(seconds);
}

void UIAnimation::KillTweens() {
    // The list is emptied first, so that a callback that starts another tween does not change the
    // one being walked.
    for (const ::Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
}

void UIAnimation::WhenComplete(const ::Tween& tween, std::function<void()> action) {
    // The callback owns a reference to the clone, which shared_from_this can give only if a
    // shared_ptr already owns it.
    tween.OnComplete(this, [keptAlive = shared_from_this(), action = std::move(action)] { action(); });
}

} // namespace UIAnimation
