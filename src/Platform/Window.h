#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Screen.h"

class Sprite;
struct SDL_Window;

// The desktop window and the device that draws in it. There is one at a time.
class Window {
public:
    struct Options {
        std::string title = "Verdmoor";
        glm::ivec2 size{540, 960};
        // Draws into memory, and needs no display.
        bool offscreen = false;
    };

    // Throws, with a line fit to show, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    GraphicsDevice& Device() { return *device; }
    // The screen that fits the window at its present size.
    Screen GetScreen() const;
    // From a position as SDL's mouse events give it to logical pixels.
    Vec2 ToScreen(Vec2 mousePosition) const;
    // And back.
    Vec2 FromScreen(Vec2 screenPoint) const;
    std::uint32_t Id() const;
    bool IsMinimized() const;

    void SetIcon(const Sprite& sprite);
    // Shows what has been drawn. It does not wait for the display: the frame loop keeps its own pace.
    void Present();

private:
    glm::ivec2 PixelSize() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GraphicsDevice> device;
};
