#pragma once

#include "Engine/Prelude.h"

// The area in which an object in the world can be touched: a polygon, or else a box.
class Collider : public Component {
public:
    // In the object's own space.
    std::vector<Vec2> points;
    Vec2 size{1, 1};
    Vec2 offset{};
    // Where colliders overlap the higher priority is in front, and among equals the one lower on the screen.
    int priority = 0;

    bool OverlapPoint(Vec2 worldPoint) const;
    Rect WorldBounds() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Rect LocalBounds() const;
};

namespace Physics {

// The enabled colliders at that point, front first.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 worldPoint);
// The frontmost one whose object is on that layer, or empty.
Ref<Collider> OverlapPoint(Vec2 worldPoint, std::string_view layer);

} // namespace Physics
