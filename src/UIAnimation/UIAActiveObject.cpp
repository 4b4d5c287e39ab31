#include "UIAnimation/UIAActiveObject.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAActiveObject, UIAnimation::UIARectTransform) {
    FIELDS(Status, Delay);
}

namespace UIAnimation {

void UIAActiveObject::Play() {
    UIARectTransform::Play();
    const bool show = Status == ActiveStatus::Show;
    Tween::After(_parent, Delay, [object = _parent, show] { object->SetActive(show); }).InRealTime();
}

} // namespace UIAnimation
