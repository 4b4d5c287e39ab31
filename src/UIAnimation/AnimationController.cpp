#include "UIAnimation/AnimationController.h"

#include "UIAnimation/UIAnimation.h"

namespace UIAnimation {

void AnimationController::Play() {
    for (const auto& animation : animations)
        animation->Play();
}

void AnimationController::Stop() {
    for (const auto& animation : animations)
        animation->Stop();
}

} // namespace UIAnimation
