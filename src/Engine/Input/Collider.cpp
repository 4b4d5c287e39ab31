/*
 * Keeps a per-run list of the enabled colliders and answers which of them lie under a world point.
 * The point is brought into each collider's own space, tested there against its polygon or box,
 * and the hits are then sorted front first.
 */
#include "Engine/Input/Collider.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Collider, Component) {
    FIELDS(points, size, offset, priority);
}

namespace {

struct EnabledColliders : std::vector<Ref<Collider>> {};

// A ray from a point inside crosses the outline an odd number of times.
bool IsInside(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    // Starting at the last point closes the outline. The polygon must not be empty.
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // Counting only edges with exactly one end above the point skips horizontal ones, which
        // would divide by zero, and counts a shared corner once.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace

void Collider::OnEnabled() {
    Service<EnabledColliders>().emplace_back(this);
}

void Collider::OnDisabled() {
    std::erase(Service<EnabledColliders>(), this);
}

Rect Collider::LocalBounds() const {
    if (points.empty())
        return {offset - size / 2.0f, offset + size / 2.0f};
    // Starts at a real point, as an empty rectangle at zero would pull the origin in.
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Union({point, point});
    return {bounds.min + offset, bounds.max + offset};
}

Rect Collider::WorldBounds() const {
    return Owner().LocalToWorld().Bounds(LocalBounds());
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    const Vec2 point = Owner().LocalToWorld().Inverse() * worldPoint;
    return points.empty() ? LocalBounds().Contains(point) : IsInside(points, point - offset);
}

namespace Physics {

std::vector<Ref<Collider>> OverlapPointAll(Vec2 worldPoint) {
    std::vector<Ref<Collider>> hits;
    for (const auto& collider : Service<EnabledColliders>())
        if (collider->OverlapPoint(worldPoint))
            hits.push_back(collider);
    // Ascending order, so priority is negated: 5 becomes -5 and comes before 0.
    std::ranges::sort(hits, {}, [](const Ref<Collider>& collider) {
        return std::pair(-collider->priority, collider->Owner().WorldPosition().y);
    });
    return hits;
}

Ref<Collider> OverlapPoint(Vec2 worldPoint, std::string_view layer) {
    for (const auto& collider : OverlapPointAll(worldPoint))
        if (collider->Owner().layer == layer)
            return collider;
    return nullptr;
}

} // namespace Physics
