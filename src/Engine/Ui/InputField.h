#pragma once

#include "Engine/Ui/Selectable.h"

class Text;

// One line of text that takes the keyboard from a tap on it until enter or a touch elsewhere.
class InputField : public Selectable {
public:
    Ref<Text> label;
    // Shown while it is empty and not being typed in; optional.
    Ref<GameObject> placeholder;
    Event<std::string> ValueChanged;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    friend Description<InputField>;

    void SetFocused(bool isFocused);

    std::string value;
    bool focused = false;
};
