/*
 * Turns linear progress into eased progress, either by a named ease through glm's functions or
 * along a smooth curve through given points. The curve takes its slope at each point from SlopeAt,
 * so neighbouring pieces join without a kink.
 */
#include "Engine/Animation/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace {

// That of the line through the point's neighbours.
float SlopeAt(const std::vector<Vec2>& points, std::size_t index) {
    // At either end the point stands in for its missing neighbour. For (0,0), (1,1), (2,0) the
    // slopes are 1, 0 and -1.
    const Vec2 chord = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
    return chord.y / chord.x;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Both ends are exact for every ease, and glm only gets values between them.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return glm::sineEaseIn(t);
    case Ease::OutSine:    return glm::sineEaseOut(t);
    case Ease::InOutSine:  return glm::sineEaseInOut(t);
    case Ease::InQuad:     return glm::quadraticEaseIn(t);
    case Ease::OutQuad:    return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:  return glm::quadraticEaseInOut(t);
    case Ease::InCubic:    return glm::cubicEaseIn(t);
    case Ease::OutCubic:   return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart:    return glm::quarticEaseIn(t);
    case Ease::OutQuart:   return glm::quarticEaseOut(t);
    case Ease::InOutQuart: return glm::quarticEaseInOut(t);
    case Ease::InBack:     return glm::backEaseIn(t);
    case Ease::OutBack:    return glm::backEaseOut(t);
    case Ease::InOutBack:  return glm::backEaseInOut(t);
    case Ease::InElastic:  return glm::elasticEaseIn(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::InBounce:   return glm::bounceEaseIn(t);
    case Ease::OutBounce:  return glm::bounceEaseOut(t);
    // Stays at 0 until t reaches 1, where the check above returns 1.
    case Ease::Step:       break;
    }
    // clang-format on
    return 0;
}

float Evaluate(const Curve& curve, float t) {
    const auto& points = curve.points;
    if (points.empty())
        return t;
    // The points must be in order of x. The one before this has an x of at most t, so the width
    // below is above 0.
    const auto next = std::ranges::find_if(points, [&](Vec2 point) { return point.x > t; });
    // Outside the points the nearest end's height holds; a single point always ends here or just
    // below.
    if (next == points.begin())
        return points.front().y;
    if (next == points.end())
        return points.back().y;
    const auto index = static_cast<std::size_t>(next - points.begin());
    const Vec2 from = points[index - 1];
    const float width = next->x - from.x;
    // The tangents are scaled by the width because hermite runs from 0 to 1. That also makes x
    // advance evenly, so the fraction passed lands at x = t. With the points (0,0), (1,1), (2,0),
    // t = 0.5 gives 0.625.
    return glm::hermite(from, Vec2(1, SlopeAt(points, index - 1)) * width, *next,
                        Vec2(1, SlopeAt(points, index)) * width, (t - from.x) / width)
        .y;
}
