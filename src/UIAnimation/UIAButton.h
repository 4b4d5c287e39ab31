#pragma once

#include "Engine/Input/Pointer.h"
#include "UIAnimation/UIAComponentBase.h"

namespace UIAnimation {

// Animates a button as the pointer enters, presses and clicks it. It works with or without a Button beside it.
class UIAButton : public UIAComponentBase, public HoverHandler, public PressHandler {
public:
    // A click that comes sooner than this after the last is ignored.
    float InteractiveDelay = 0;
    Callbacks onPointerEnterEvent;
    Callbacks onPointerExitEvent;
    Callbacks onPointerDownEvent;
    Callbacks onPointerUpEvent;
    Callbacks onPointerClickEvent;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    std::span<const InteractiveData> SupportedInteractions() const override;

private:
    Debounce clicks;
};

} // namespace UIAnimation
