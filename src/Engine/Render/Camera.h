#pragma once

#include "Engine/Scene/GameObject.h"

// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    // Half of the height that it sees, in world units.
    float orthographicSize = 9.6f;
    Color backgroundColor{0, 0, 0};

    // The one that the world is drawn through: the first that is switched on. Empty when there is none.
    static Ref<Camera> Main();

    // The screen's width over its height.
    float Aspect() const;
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse() * point; }
};
