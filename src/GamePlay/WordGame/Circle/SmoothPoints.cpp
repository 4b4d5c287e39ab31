/*
 * Samples one curve piece between each two neighbouring anchors, and repeats the end anchor where
 * a neighbour is missing.
 */
#include "GamePlay/WordGame/Circle/SmoothPoints.h"

namespace {

// Gives p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the bend.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 linear = p2 - p0;
    const Vec2 quadratic = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec2 cubic = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return 0.5f * (2.0f * p1 + linear * t + quadratic * t * t + cubic * t * t * t);
}

} // namespace

std::vector<Vec2> GetSmoothPoints(const std::vector<Vec2>& anchors, int smoothness) {
    if (anchors.size() < 2)
        return anchors;
    const std::size_t last = anchors.size() - 1;
    std::vector<Vec2> points{anchors.front()};
    for (std::size_t k = 0; k < last; ++k) {
        const Vec2 before = anchors[k == 0 ? 0 : k - 1];
        const Vec2 after = anchors[std::min(k + 2, last)];
        for (int i = 1; i <= smoothness; ++i) {
            // Stays clear of both ends, as the anchors are added separately: a smoothness of 3
            // gives 0.25, 0.5 and 0.75.
            const float t = static_cast<float>(i) / static_cast<float>(smoothness + 1);
            points.push_back(CatmullRom(before, anchors[k], anchors[k + 1], after, t));
        }
        points.push_back(anchors[k + 1]);
    }
    return points;
}
