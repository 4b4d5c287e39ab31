/*
 * Builds a line out of fans: each side of a segment has a solid part and a rim that fades to
 * nothing, and caps and sharp joins are arcs of thin wedges. AddStroke walks the points once,
 * passes over those too close to give a direction, and chooses a mitre or an arc at each joint by
 * its angle.
 */
#include "Engine/Render/Stroke.h"

#include <numbers>

namespace {

// The largest angle, in radians, that passes for round.
constexpr float smoothTurn = 0.2f;

Vec2 Turned(Vec2 direction, float radians) {
    return direction * std::cos(radians) + Vec2(-direction.y, direction.x) * std::sin(radians);
}

// Signed, and positive to the left: from (1, 0) to (0, 1) it is a quarter turn, about 1.57.
float AngleBetween(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

// The parts of a stroke meet edge to edge, so that a translucent one is even except at a sharp turn.
struct Stroker {
    DrawList& list;
    Texture& white;
    float solidRadius, fadedRadius;
    Color color;

    // From the centre line out to one edge.
    void Side(Vec2 from, Vec2 fromNormal, Vec2 to, Vec2 toNormal) const {
        using Corner = DrawList::Corner;
        const Corner fromSolid{from + fromNormal * solidRadius, {}, color},
            toSolid{to + toNormal * solidRadius, {}, color};
        list.AddFan(white, std::array{Corner{from, {}, color}, Corner{to, {}, color}, toSolid, fromSolid});
        list.AddFan(white, std::array{fromSolid, toSolid, Corner{to + toNormal * fadedRadius, {}, color.WithAlpha(0)},
                                      Corner{from + fromNormal * fadedRadius, {}, color.WithAlpha(0)}});
    }

    void Segment(Vec2 from, Vec2 fromNormal, Vec2 to, Vec2 toNormal) const {
        Side(from, fromNormal, to, toNormal);
        Side(from, -fromNormal, to, -toNormal);
    }

    void Arc(Vec2 center, Vec2 normal, float radians) const {
        // A half circle takes 3.14 / 0.2, rounded up to 16 wedges. Both ends of a Side are the
        // same centre here, so each quad narrows to a wedge.
        const float steps = std::ceil(std::abs(radians) / smoothTurn);
        for (int step = 0; step < static_cast<int>(steps); ++step)
            Side(center, Turned(normal, radians * static_cast<float>(step) / steps), center,
                 Turned(normal, radians * static_cast<float>(step + 1) / steps));
    }
};

} // namespace

void AddStroke(DrawList& list, std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2 || list.PixelsPerUnit() <= 0)
        return;
    const float pixel = 1 / list.PixelsPerUnit();
    // The soft edge reaches half a pixel to either side of the true one: width 10 with a pixel of
    // 1 gives radii 4.5 and 5.5. A line thinner than a pixel has no solid part.
    const Stroker stroker{list, *Texture::White(), std::max(width - pixel, 0.0f) / 2, (width + pixel) / 2, color};

    // The next point that is far enough from `origin` to give a direction.
    auto unread = points.begin();
    const auto nextAfter = [&](Vec2 origin) -> std::optional<Vec2> {
        unread = std::find_if(unread, points.end(), [&](Vec2 point) { return glm::distance(origin, point) > pixel; });
        return unread == points.end() ? std::nullopt : std::optional(*unread);
    };
    const auto leftOf = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };

    Vec2 from = points.front();
    std::optional<Vec2> to = nextAfter(from);
    // When all the points lie within a pixel of the first there is no direction; any normal will
    // do, as the two caps then make a full dot.
    Vec2 fromNormal = to ? leftOf(from, *to) : Vec2(0, 1);
    // Sweeps from the left side around the back to the right.
    stroker.Arc(from, fromNormal, std::numbers::pi_v<float>);
    while (to) {
        const std::optional<Vec2> next = nextAfter(*to);
        const Vec2 normal = leftOf(from, *to), nextNormal = next ? leftOf(*to, *next) : normal;
        const float turn = AngleBetween(normal, nextNormal);
        if (std::abs(turn) <= 2 * smoothTurn) {
            // The sum over 1 + dot has length 1 / cos(turn / 2), which keeps both edges at full
            // distance from the line. At the limit of 0.4 radians that is only about 1.02.
            const Vec2 mitre = (normal + nextNormal) / (1 + glm::dot(normal, nextNormal));
            stroker.Segment(from, std::exchange(fromNormal, mitre), *to, mitre);
        } else {
            stroker.Segment(from, std::exchange(fromNormal, nextNormal), *to, normal);
            // The gap opens on the outside of the bend: on the right for a left turn, hence the
            // negated normal.
            stroker.Arc(*to, turn > 0 ? -normal : normal, turn);
        }
        from = *std::exchange(to, next);
    }
    // The last joint had no next point, so `fromNormal` is the last segment's own normal, and the
    // sweep goes around the front.
    stroker.Arc(from, -fromNormal, std::numbers::pi_v<float>);
}
