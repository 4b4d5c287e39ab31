#pragma once

#include "Engine/Prelude.h"

class Text;

// Both let whoever makes a copy of a template set its label without knowing the template's layout.

class Ui_ChangeText : public Component {
public:
    Ref<Text> _text;

    void ChangeText(const std::string& newText);
};

class Ui_SetText : public Component {
public:
    Ref<Text> text;

    void SetText(const std::string& newText);
};
