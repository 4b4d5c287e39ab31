/*
 * Tweens an image's fill amount in one sweep, there and back, or in steps. Play replaces the
 * running tween, and Stop ends it and puts StartValue back. Length works out the time by itself,
 * so it has to be kept in step with what Play builds.
 */
#include "UIAnimation/UIAFillAmount.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"

DESCRIBE(UIAnimation::UIAFillAmount, UIAnimation::UIAImage) {
    FIELDS(CurrentMode, StartValue, EndValue, Steps, StepPauseTime);
    FIELDS(minStartValue, maxStartValue, minEndValue, maxEndValue);
}

namespace UIAnimation {

void UIAFillAmount::Initialize(GameObject& parent) {
    UIAImage::Initialize(parent);
    // Drawn before the image takes StartValue below, so that it shows the random one.
    if (Randomize) {
        StartValue = Random::Range(minStartValue, maxStartValue);
        EndValue = Random::Range(minEndValue, maxEndValue);
    }
    if (image)
        image->fillAmount = StartValue;
}

void UIAFillAmount::Play() {
    UIAImage::Play();
    if (!image)
        return;
    KillTweens();
    switch (CurrentMode) {
    case AnimationMode::Normal:
        WhenComplete(Run(EasedIn(Tween::Fill(image, EndValue, duration))), [this] { Stop(); });
        break;
    case AnimationMode::PingPong:
        Run(TwoLegs(Tween::Fill(image, EndValue, duration / 2), Tween::Fill(image, StartValue, duration / 2)));
        break;
    case AnimationMode::Step:
        Run(StepByStep());
        break;
    }
}

// From 0 to 1 with Steps 4, duration 2 and a pause of 0.5, it fills to 0.25, 0.5, 0.75 and 1 in
// 0.5 seconds each, pausing after the first three.
Tween UIAFillAmount::StepByStep() const {
    const auto steps = static_cast<float>(Steps);
    const ::Tween sequence = Tween::Sequence(image);
    for (int step = 1; step <= Steps; ++step) {
        const float amount = Lerp(StartValue, EndValue, static_cast<float>(step) / steps);
        sequence.Then(Tween::Fill(image, amount, duration / steps).Eased(easeIn));
        if (step < Steps)
            sequence.ThenWait(StepPauseTime);
    }
    return sequence;
}

float UIAFillAmount::Length() const {
    if (CurrentMode != AnimationMode::Step)
        return duration;
    // The same example gives 2 + 3 * 0.5 = 3.5 seconds. With no steps the sequence is empty, so
    // the length is 0 and not the duration.
    return Steps > 0 ? duration + static_cast<float>(Steps - 1) * StepPauseTime : 0;
}

void UIAFillAmount::Stop() {
    UIAImage::Stop();
    KillTweens();
    if (image)
        image->fillAmount = StartValue;
}

} // namespace UIAnimation
