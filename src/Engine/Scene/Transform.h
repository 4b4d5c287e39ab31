#pragma once

#include "Engine/Core/Math.h"

// Where an object lies in its parent. Every object has a rectangle; one in the world simply has an empty one, and then
// its position is that in its parent's space.
struct Transform {
    // Of the pivot, from the anchors.
    Vec2 position{};
    // Degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1, 1};

    // Added to the distance between the anchors, so it is the whole size while they coincide.
    Vec2 size{};
    // Fractions of the parent's rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // A fraction of its own rectangle.
    Vec2 pivot{0.5f, 0.5f};

    // Its rectangle in its own space, where the pivot is the origin.
    Rect RectIn(const Rect& parent) const {
        const Vec2 whole = parent.Size() * (anchorMax - anchorMin) + size;
        return {-whole * pivot, whole * (1.0f - pivot)};
    }

    // The point of the parent's space that position is measured from.
    Vec2 AnchorIn(const Rect& parent) const { return parent.PointAt(glm::mix(anchorMin, anchorMax, pivot)); }

    Affine ToParent(const Rect& parent) const { return Affine::Placing(AnchorIn(parent) + position, rotation, scale); }
};
