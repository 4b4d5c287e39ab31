/*
 * Edits one line of text from the keyboard while focused. Each frame the typed characters go into
 * a copy that SetValue takes, so typing and code share one path that redraws the label and raises
 * ValueChanged. Focus and text both reach the screen through SetFocused.
 */
#include "Engine/Ui/InputField.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Text.h"

DESCRIBE(InputField, Selectable) {
    FIELDS(label, placeholder, value);
}

void InputField::SetValue(std::string newValue) {
    if (newValue == value)
        return;
    value = std::move(newValue);
    // Redraws with the focus as it is, before listeners run.
    SetFocused(focused);
    ValueChanged.Raise(value);
}

void InputField::OnPointerClick(const PointerEvent&) {
    SetFocused(Answers());
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    SetFocused(false);
}

void InputField::OnFrame() {
    if (!focused)
        return;
    std::string typed = value;
    for (const char key : Input::TypedText()) {
        if (key == '\b')
            typed = Utf8::Prefix(typed, std::max(Utf8::Length(typed) - 1, 0));
        else if (key != '\n')
            typed += key;
    }
    // Applied before the focus check, so letters typed in the same frame as enter are kept.
    SetValue(std::move(typed));
    if (Input::PrimaryTouch().pressedThisFrame || Input::TypedText().ends_with('\n'))
        SetFocused(false);
}

void InputField::SetFocused(bool isFocused) {
    focused = isFocused;
    label->SetText(focused ? value + "|" : value);
    if (placeholder)
        placeholder->SetActive(value.empty() && !focused);
}
