/*
 * Turns a touch into a value and a value into anchors. OnDrag, which a press also calls, maps the
 * point along the track to the range and passes it to SetValue. SetValueWithoutNotify clamps it
 * and moves fill and handle, and ValueChanged is raised only if the clamped value differs from the
 * one before.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/ScreenSpace.h"

DESCRIBE(Slider, Selectable) {
    FIELDS(fill, handle, minValue, maxValue, rightToLeft, value);
    OPERATIONS(SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before)
        ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    // For 3 in a range of 0 to 10, right to left, x is 0.7 and the fill spans 0.7 to 1.
    const float x = rightToLeft ? 1 - share : share;
    if (fill) {
        fill->transform.anchorMin.x = rightToLeft ? x : 0;
        fill->transform.anchorMax.x = rightToLeft ? 1 : x;
        fill->SetActive(share > 0);
    }
    if (handle)
        handle->transform.anchorMin.x = handle->transform.anchorMax.x = x;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Answers())
        return;
    const GameObject& track = handle ? *handle->Parent() : Owner();
    const Rect travel = track.LocalRect();
    const float x = (ScreenToLocal(track, event.position).x - travel.min.x) / travel.Size().x;
    SetValue(Lerp(minValue, maxValue, rightToLeft ? 1 - x : x));
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Clamps and shows the value it starts with, without telling listeners.
    SetValueWithoutNotify(value);
}
