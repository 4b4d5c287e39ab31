#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"

// A smooth line with round joins and caps. Its points and width are in the main camera's world, wherever its object is.
class LineRenderer : public Drawable {
public:
    // Fewer than two draw nothing.
    std::vector<Vec2> positions;
    float width = 0.2f;

    void Draw(DrawList& list) override;
};
