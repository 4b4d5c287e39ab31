/*
 * Passes each call on to the clones in turn. With no clones the calls do nothing and the length is
 * 0.
 */
#include "UIAnimation/AnimationController.h"

#include <algorithm>

#include "UIAnimation/UIAnimation.h"

namespace UIAnimation {

void AnimationController::Play() {
    for (const auto& animation : animations)
        animation->Play();
}

void AnimationController::PlayFrom(float progress) {
    for (const auto& animation : animations) {
        // Play comes first, and Skip then moves within what it started. At progress 0.5, clones of
        // length 2 and 4 skip 1 and 2.
        animation->Play();
        animation->Skip(progress * animation->Length());
    }
}

void AnimationController::Stop() {
    for (const auto& animation : animations)
        animation->Stop();
}

float AnimationController::Length() const {
    float longest = 0;
    for (const auto& animation : animations)
        longest = std::max(longest, animation->Length());
    return longest;
}

void AnimationController::Halt() {
    for (const auto& animation : animations)
        animation->Halt();
}

} // namespace UIAnimation
