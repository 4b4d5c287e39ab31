/*
 * Queues a delayed SetActive on the parent object; whether it shows or hides is fixed when Play
 * runs, not when the delay ends.
 */
#include "UIAnimation/UIAActiveObject.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(UIAnimation::UIAActiveObject, UIAnimation::UIARectTransform) {
    FIELDS(Status, Delay);
}

namespace UIAnimation {

void UIAActiveObject::Play() {
    UIARectTransform::Play();
    const bool show = Status == ActiveStatus::Show;
    Run(Tween::After(_parent, Delay, [object = _parent, show] { object->SetActive(show); }));
}

} // namespace UIAnimation
