#pragma once

#include "Engine/Scene/GameObject.h"

// Between the screen's logical pixels and any object, whether it is below a canvas of any mode or out in the world.

// From the space of the object's WorldPosition.
Affine WorldToScreen(const GameObject& object);

inline Affine LocalToScreen(const GameObject& object) {
    return WorldToScreen(object) * object.LocalToWorld();
}

inline Vec2 ScreenToLocal(const GameObject& object, Vec2 screenPoint) {
    return LocalToScreen(object).Inverse() * screenPoint;
}

// The box around its rectangle.
inline Rect ScreenRect(const GameObject& object) {
    return LocalToScreen(object).Bounds(object.LocalRect());
}

inline bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint) {
    return object.LocalRect().Contains(ScreenToLocal(object, screenPoint));
}
