#pragma once

#include "Engine/Prelude.h"

// Marks an area of the interface, or an object of the world with a collider, as inside: touching it closes no panel.
class Mark : public Component {
public:
    // Whether any active rectangle on it or below it, or its first collider, lies under the point.
    bool Covers(Vec2 screenPoint) const;
};

// Whether the object's rectangle, edges included, lies under the point, be it on an overlay canvas or in the world.
bool IsScreenPointInsideRect(const GameObject& rectangle, Vec2 screenPoint);
