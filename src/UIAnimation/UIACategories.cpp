/*
 * Lays the common ground for the animation kinds: Initialize finds the component that a kind
 * moves, or records the pose to return to. The derived kinds call these base versions first and
 * then use the fields they fill.
 */
#include "UIAnimation/UIACategories.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"

DESCRIBE(UIAnimation::UIACanvas, UIAnimation::UIAnimation) {
    FIELDS(StartValue, EndValue, minStartVelue, maxStartVelue, minEndValue, maxEndValue);
}

DESCRIBE(UIAnimation::UIAImage, UIAnimation::UIAnimation) {}

DESCRIBE(UIAnimation::UIARectTransform, UIAnimation::UIAnimation) {
    FIELDS(EndValue, minEndValue, maxEndValue);
}

DESCRIBE(UIAnimation::UIAVantorAnimation, UIAnimation::UIAnimation) {}

DESCRIBE(UIAnimation::UIAPatricles, UIAnimation::UIAnimation) {}

namespace UIAnimation {

void UIACanvas::Initialize(GameObject& parent) {
    UIAnimation::Initialize(parent);
    if (!Randomize)
        return;
    // Drawn once for each binding, so repeated plays of a clone keep the same two values.
    StartValue = Random::Range(minStartVelue, maxStartVelue);
    EndValue = Random::Range(minEndValue, maxEndValue);
}

void UIAImage::Initialize(GameObject& parent) {
    UIAnimation::Initialize(parent);
    image = parent.GetComponent<Image>();
}

void UIARectTransform::Initialize(GameObject& parent) {
    UIAnimation::Initialize(parent);
    // The pose is read here and not at Play, so a play that begins halfway through another motion
    // still has this one to return to.
    initialAnchoredPosition = parent.transform.position;
    initialRotation = parent.transform.rotation;
    initialScale = parent.transform.scale;
}

void UIARectTransform::Play() {
    UIAnimation::Play();
    goingBack.Kill();
    // With Randomize, EndValue is drawn anew at each Play, so a derived Play has to call this
    // before it reads EndValue.
    if (Randomize)
        for (const int axis : {0, 1, 2})
            EndValue[axis] = Random::Range(minEndValue[axis], maxEndValue[axis]);
}

void UIARectTransform::GoBack(const ::Tween& tween) {
    // Ends both the running motion and an earlier way back, so that neither pulls against the new
    // tween.
    KillTweens();
    std::exchange(goingBack, tween).Kill();
}

void UIAVantorAnimation::Initialize(GameObject& parent) {
    UIAnimation::Initialize(parent);
    animator = parent.GetComponent<Animator>();
}

void UIAPatricles::Initialize(GameObject& parent) {
    UIAnimation::Initialize(parent);
    particleSystem = parent.GetComponent<ParticleSystem>();
}

} // namespace UIAnimation
