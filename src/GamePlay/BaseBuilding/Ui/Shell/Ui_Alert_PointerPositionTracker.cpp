@I Input
DESCRIBE(Ui_Alert_PointerPositionTracker, Component) {}

void Ui_Alert_PointerPositionTracker::CapturePointerPressPosition() {
    if (const auto& touch = Input::PrimaryTouch(); touch.pressedThisFrame)
        lastPress = touch.position;
}
