#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

class GameObject;

// A finger, or the held mouse, as the handlers below see it. Positions are the screen's logical pixels.
struct PointerEvent {
    int id = 0;
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    // A finger is on the screen or the button is held. A mouse that only hovers is not pressed, and touches nothing.
    bool pressed = false;
    // The object whose DragHandler it is dragging, if any.
    Ref<GameObject> dragged;
};

// A component takes pointer events by deriving from these. An event starts at the frontmost graphic or collider under
// the pointer and goes to the first object, from there up, that has an enabled handler for it. Enter and exit go to
// every object on the way, for a mouse that hovers too: a handler that takes an enter as a touch asks whether the
// pointer is pressed.

struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // To the object that was pressed, wherever the pointer is by now.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still on the object and has neither dragged nor strayed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    // The first one's delta is the whole way from the press.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct DropHandler {
    virtual ~DropHandler() = default;
    // Before the dragged object's OnEndDrag.
    virtual void OnDrop(const PointerEvent&) = 0;
};

namespace Pointer {

// Whether that touch was over a graphic when this frame began; also answers in the frame of its release.
bool IsOverUi(int id);
// Whether it came down on a graphic, wherever it is by now.
bool BeganOverUi(int id);

// A point off the screen, in the margin of a window of another shape or where a finger has slid past the edge, shows
// nothing and so touches nothing.
bool IsOnScreen(Vec2 screenPoint);

// The objects under a screen point, front first: graphics, then the colliders that the main camera sees.
std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);

} // namespace Pointer
