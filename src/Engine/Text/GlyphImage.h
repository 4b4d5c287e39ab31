#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

struct GlyphImage {
    // The top left corner, in pixels from the glyph's origin, y up.
    glm::ivec2 corner{};
    glm::ivec2 size{};
    // One byte for each pixel, top row first.
    std::vector<std::uint8_t> coverage;

    // The shape with a round border of so many pixels: what is drawn under a letter to outline it.
    GlyphImage Grown(float radius) const;
};
