/*
 * Declares a two-state control whose flag is private, so other classes change it through setters
 * that also switch the two shown objects.
 */
#pragma once

#include "Engine/Ui/Selectable.h"

// A switch that shows one of two objects.
class Toggle : public Selectable {
public:
    Ref<GameObject> shownWhenOn;
    Ref<GameObject> shownWhenOff;
    Event<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    friend Description<Toggle>;

    bool isOn = false;
};
