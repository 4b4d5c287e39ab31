/*
 * Keeps two objects in step with one flag. A click runs the feedback and then SetIsOn, which
 * raises the event only when the flag really changes.
 */
#include "Engine/Ui/Toggle.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Toggle, Selectable) {
    FIELDS(isOn, shownWhenOn, shownWhenOff);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn)
        return;
    SetIsOnWithoutNotify(on);
    ValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (shownWhenOn)
        shownWhenOn->SetActive(on);
    if (shownWhenOff)
        shownWhenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!Answers())
        return;
    feedback.Invoke();
    SetIsOn(!isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    // Brings both objects in line with the flag without raising ValueChanged.
    SetIsOnWithoutNotify(isOn);
}
