#pragma once

#include "Engine/Ui/Selectable.h"

class Button : public Selectable {
public:
    // A click runs content's list first, then code's handlers.
    Callbacks onClick;
    Event<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
};
