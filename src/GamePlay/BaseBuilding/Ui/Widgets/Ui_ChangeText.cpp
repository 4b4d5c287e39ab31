/*
 * Two components that behave alike, each passing the given string to its own Text; they differ in
 * their class, field and operation names.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ChangeText.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_ChangeText, Component) {
    FIELDS(_text);
    OPERATIONS(ChangeText);
}

DESCRIBE(Ui_SetText, Component) {
    FIELDS(text);
    OPERATIONS(SetText);
}

void Ui_ChangeText::ChangeText(const std::string& newText) {
    _text->SetText(newText);
}

void Ui_SetText::SetText(const std::string& newText) {
    text->SetText(newText);
}
