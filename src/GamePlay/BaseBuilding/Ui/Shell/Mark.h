#pragma once

#include "Engine/Prelude.h"

// Marks an area of the interface, or an object of the world with a collider, as inside: touching it closes no panel.
class Mark : public Component {
public:
    // Whether any active rectangle on it or below it, or its first collider, lies under the point.
    bool Covers(Vec2 screenPoint) const;
};
