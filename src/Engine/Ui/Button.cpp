/*
 * A click that Answers() refuses does nothing; otherwise feedback runs before both sets of
 * handlers.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Button, Selectable) {
    FIELDS(onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!Answers())
        return;
    feedback.Invoke();
    onClick.Invoke();
    Clicked.Raise();
}
