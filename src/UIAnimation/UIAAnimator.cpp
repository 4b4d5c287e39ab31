#include "UIAnimation/UIAAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(UIAAnimator, UIAVantorAnimation) {
    FIELDS(animationMode, AnimationName, value);
}

void UIAAnimator::Play() {
    UIAVantorAnimation::Play();
    if (animator)
        animator->SetBool(AnimationName, animationMode == AnimationMode::Trigger || value);
}

void UIAAnimator::Stop() {
    UIAVantorAnimation::Stop();
    if (animator)
        animator->SetBool(AnimationName, false);
}
