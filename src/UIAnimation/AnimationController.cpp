#include "UIAnimation/AnimationController.h"

#include "UIAnimation/UIAnimation.h"

void AnimationController::Play() {
    for (const auto& animation : animations)
        animation->Play();
}

void AnimationController::Stop() {
    for (const auto& animation : animations)
        animation->Stop();
}
