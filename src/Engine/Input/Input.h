#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Engine/Core/Math.h"

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

// One finger, or the mouse's left button, as it is in this frame. Positions are the screen's logical pixels.
struct Touch {
    static constexpr int MouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::None;
    Vec2 position{};
    Vec2 delta{};
    // A press and its release are never in the same frame.
    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
};

namespace Input {

// In the order they came down, including those that end in this frame.
std::span<const Touch> Touches();
// The finger that came down while no other was down. Between touches it keeps its last position and is not held.
const Touch& PrimaryTouch();
// On a desktop the left button is a finger instead, and this is never pressed.
const Touch& Mouse();

// Where a desktop's mouse is over the window, with its button down or not. It hovers while no finger or button is
// down. Never on a touchscreen.
std::optional<Vec2> Cursor();

// What was typed since the last frame; a backspace is '\b' and the enter key '\n'.
std::string_view TypedText();

} // namespace Input
