/*
 * Overwrites the stored position only in a frame where a press begins, so drags and releases leave
 * it alone.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_Alert_PointerPositionTracker.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"

DESCRIBE(Ui_Alert_PointerPositionTracker, Component) {}

void Ui_Alert_PointerPositionTracker::CapturePointerPressPosition() {
    if (const auto& touch = Input::PrimaryTouch(); touch.pressedThisFrame)
        lastPress = touch.position;
}
