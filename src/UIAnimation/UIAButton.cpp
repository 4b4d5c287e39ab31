/*
 * Turns pointer events into the animation of the matching interaction, then runs the matching
 * callbacks, whether or not there was an animation. Entering and pressing start what leaving and
 * releasing stop; a click has no such counterpart.
 */
#include "UIAnimation/UIAButton.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAButton, UIAnimation::UIAComponentBase) {
    FIELDS(InteractiveDelay, onPointerEnterEvent, onPointerExitEvent);
    FIELDS(onPointerDownEvent, onPointerUpEvent, onPointerClickEvent);
}

namespace UIAnimation {

void UIAButton::OnPointerEnter(const PointerEvent&) {
    PlayAnimation(InteractiveData::Hover, "OnPointerEnter called");
    onPointerEnterEvent.Invoke();
}

void UIAButton::OnPointerExit(const PointerEvent&) {
    StopAnimation(InteractiveData::Hover, "OnPointerExit called");
    onPointerExitEvent.Invoke();
}

void UIAButton::OnPointerDown(const PointerEvent&) {
    PlayAnimation(InteractiveData::PressDown, "OnPointerDown called");
    onPointerDownEvent.Invoke();
}

void UIAButton::OnPointerUp(const PointerEvent&) {
    StopAnimation(InteractiveData::PressDown, "OnPointerUp called");
    onPointerUpEvent.Invoke();
}

void UIAButton::OnPointerClick(const PointerEvent&) {
    // A refused click neither animates nor reaches the callbacks.
    if (!clicks.Accept(InteractiveDelay))
        return;
    PlayAnimation(InteractiveData::Click, "OnPointerClick called");
    onPointerClickEvent.Invoke();
}

// Validate rejects settings for interactions not listed here. The array is static because the
// returned span does not own it.
std::span<const InteractiveData> UIAButton::SupportedInteractions() const {
    using enum InteractiveData;
    static constexpr std::array supported{Hover, Click, PressDown, Start, Script};
    return supported;
}

} // namespace UIAnimation
