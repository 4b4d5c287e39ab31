/*
 * Drives the alpha of a canvas group with tweens built from the mode. Play jumps to StartValue and
 * runs the motion; the two looping modes go on until Stop kills them.
 */
#include "UIAnimation/UIACanvasGroup.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/CanvasGroup.h"

DESCRIBE(UIAnimation::UIACanvasGroup, UIAnimation::UIACanvas) {
    FIELDS(CurrentMode, InitializeStartVelue);
}

namespace UIAnimation {

void UIACanvasGroup::Initialize(GameObject& parent) {
    UIACanvas::Initialize(parent);
    _canvasGroup = parent.GetComponent<CanvasGroup>();
    // Comes after the base call, which may have just drawn a random StartValue.
    if (_canvasGroup && InitializeStartVelue)
        _canvasGroup->alpha = StartValue;
}

void UIACanvasGroup::Play() {
    UIACanvas::Play();
    if (!_canvasGroup)
        return;
    _canvasGroup->alpha = StartValue;
    Run(Motion());
}

Tween UIACanvasGroup::Motion() const {
    using enum AnimationMode;
    if (CurrentMode == FadeIn)
        return EasedIn(Tween::Fade(_canvasGroup, EndValue, duration));
    if (CurrentMode == FadeOut)
        return EasedOut(Tween::Fade(_canvasGroup, EndValue, duration));
    // With duration 2, one round takes 1 second towards EndValue and 1 second back.
    return TwoLegs(Tween::Fade(_canvasGroup, EndValue, duration / 2),
                   Tween::Fade(_canvasGroup, StartValue, duration / 2))
        .Looped(Tween::forever, CurrentMode == Pulse ? Tween::Loop::Yoyo : Tween::Loop::Restart);
}

void UIACanvasGroup::Stop() {
    UIACanvas::Stop();
    // Killed before alpha is set, or a running fade would overwrite the 1.
    KillTweens();
    if (_canvasGroup)
        _canvasGroup->alpha = 1;
}

} // namespace UIAnimation
