#include "UIAnimation/UIAActiveObject.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAActiveObject, UIARectTransform) {
    FIELDS(Status, Delay);
}

void UIAActiveObject::Play() {
    UIARectTransform::Play();
    const bool show = Status == ActiveStatus::Show;
    Tween::After(_parent, Delay, [object = _parent, show] { object->SetActive(show); }).InRealTime();
}
