/*
 * Passes Play and Stop on to particleSystem once the base class has done its part, and does no
 * more if there is none.
 */
#include "UIAnimation/UIAPatricleSystem.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAPatricleSystem, UIAnimation::UIAPatricles) {}

namespace UIAnimation {

void UIAPatricleSystem::Play() {
    UIAPatricles::Play();
    if (particleSystem)
        particleSystem->Play();
}

void UIAPatricleSystem::Stop() {
    UIAPatricles::Stop();
    if (particleSystem)
        particleSystem->Stop();
}

} // namespace UIAnimation
