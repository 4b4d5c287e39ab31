#pragma once

#include "Engine/Core/Math.h"

// The area that the game draws on, in logical pixels from its bottom left corner: always 1080 wide and at least 1920
// high. In a wider window it stands in the middle, between black bars. The run has one: Service<Screen>().
struct Screen {
    static constexpr Vec2 smallest{1080, 1920};

    Vec2 size = smallest;
    // Where it lies in the window, in whole real pixels from the bottom left.
    Rect viewport{{}, smallest};

    static Screen Fitting(glm::ivec2 windowPixels);

    Rect Bounds() const { return {{}, size}; }
    // The part that no notch or system bar covers: on a desktop, all of it.
    Rect SafeArea() const { return Bounds(); }
    // Real pixels to a logical one.
    float PixelScale() const { return viewport.Size().x / size.x; }
    Vec2 FromWindow(Vec2 pixel) const { return (pixel - viewport.min) / PixelScale(); }
    Vec2 ToWindow(Vec2 point) const { return viewport.min + point * PixelScale(); }
};
