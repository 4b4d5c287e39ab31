#pragma once

#include "Engine/Ui/Selectable.h"

// A horizontal slider, or a progress bar when it is not interactable.
class Slider : public Selectable, public DragHandler {
public:
    // Each is optional and lies in a parent that spans the whole travel. The fill stretches from the start to the value
    // and is hidden at the minimum; the handle stands at the value.
    Ref<GameObject> fill;
    Ref<GameObject> handle;
    float minValue = 0;
    float maxValue = 1;
    bool rightToLeft = false;
    Event<float> ValueChanged;

    float Value() const { return value; }
    // Both keep the value within the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    friend Description<Slider>;

    float value = 0;
};
