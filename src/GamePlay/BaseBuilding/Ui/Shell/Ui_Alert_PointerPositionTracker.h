#pragma once

#include <optional>

#include "Engine/Prelude.h"

// Remembers where the screen was last pressed, so that alerts can appear at that height.
class Ui_Alert_PointerPositionTracker : public Component {
public:
    // Also for whoever cannot wait for this frame's step.
    void CapturePointerPressPosition();

    bool HasStoredPointerPosition() const { return lastPress.has_value(); }
    Vec2 LastPressedScreenPosition() const { return lastPress.value_or(Vec2{}); }

protected:
    void OnFrame() override { CapturePointerPressPosition(); }

private:
    std::optional<Vec2> lastPress;
};
