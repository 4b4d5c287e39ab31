/*
 * Fits the logical screen into a window, with bars beside it or with extra height.
 */
#include "Engine/Render/Screen.h"

Screen Screen::Fitting(glm::ivec2 windowPixels) {
    const Vec2 window = glm::max(windowPixels, 1);
    // A 2560 by 1440 window gives a width of 1440 * 1080 / 1920 = 810 and a bar of 875.
    const float width = std::clamp(std::round(window.y * smallest.x / smallest.y), 1.0f, window.x);
    const float bar = std::floor((window.x - width) / 2);
    const float height = width < window.x ? smallest.y : std::max(smallest.y, smallest.x * window.y / width);
    return {.size = {smallest.x, height}, .viewport = {{bar, 0}, {bar + width, window.y}}};
}
