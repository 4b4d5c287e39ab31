#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// Straight (not premultiplied) alpha. Content writes "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// Axis-aligned, y up; the edges count as inside.
struct Rect {
    Vec2 min{}, max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// A map from one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{};

    // Scales, then turns anticlockwise, then moves.
    static Affine Placing(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 axis{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }

    // Not finite when an axis has been scaled to nothing, so no point maps into any rectangle.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The box around a mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        const Vec2 center = *this * rect.Center();
        const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
        return {center - half, center + half};
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: easing curves overshoot.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Stops at the 32-bit limits instead of wrapping round.
constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}
