/*
 * Turns Play and Stop into changes of one animator parameter, after the base class has done its
 * part; without an animator nothing further happens.
 */
#include "UIAnimation/UIAAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAAnimator, UIAnimation::UIAVantorAnimation) {
    FIELDS(animationMode, AnimationName, value);
}

namespace UIAnimation {

void UIAAnimator::Play() {
    UIAVantorAnimation::Play();
    if (!animator)
        return;
    if (animationMode == AnimationMode::Trigger)
        animator->SetTrigger(AnimationName);
    else
        animator->SetBool(AnimationName, value);
}

void UIAAnimator::Stop() {
    UIAVantorAnimation::Stop();
    if (!animator)
        return;
    // A bool ends up false whatever value was, so with value false Play and Stop write the same
    // thing.
    if (animationMode == AnimationMode::Trigger)
        animator->ResetTrigger(AnimationName);
    else
        animator->SetBool(AnimationName, false);
}

} // namespace UIAnimation
