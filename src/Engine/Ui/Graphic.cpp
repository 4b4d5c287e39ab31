#include "Engine/Ui/Graphic.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Canvas.h"

DESCRIBE(Graphic, Drawable) {
    FIELDS(raycastTarget);
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}
