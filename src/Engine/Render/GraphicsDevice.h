#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

class DrawList;
class Texture;

// RGBA, top row first.
struct Picture {
    using Pixel = std::array<std::uint8_t, 4>;

    glm::ivec2 size{};
    std::vector<Pixel> pixels;

    const Pixel& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }
};

// What turns a frame's geometry into pixels. It copies a texture or compiles a shader when it first draws with it, and
// lets go of that when the original is gone. Copies that are not in use also give way when memory is short.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual void Draw(const DrawList& frame) = 0;
    // The screen as it was last drawn, without the bars beside it.
    virtual Picture ReadPixels() = 0;
    virtual int TextureCount() const = 0;
};
