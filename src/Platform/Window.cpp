/*
 * Opens an SDL window with an OpenGL ES 3 context, and converts points between the mouse's
 * coordinates and the game's screen. The window, the context and the device are built in that
 * order and destroyed in reverse, since each needs the one before. Two sizes are in play: SDL's
 * window size, in which the mouse is measured, and the drawable size in pixels, which can be
 * larger on a dense display.
 */
#include "Platform/Window.h"

#include <stdexcept>

#include <SDL.h>

#include "Engine/Render/Sprite.h"
#include "Platform/Gl/GlDevice.h"

namespace {

// Passes a good pointer through, so that the constructor's initializers can check each SDL call in
// place.
template <class T>
T* Checked(T* made, const std::string& failure) {
    if (!made)
        throw std::runtime_error(failure + ": " + SDL_GetError());
    return made;
}

void StartVideo(bool offscreen) {
    // The drivers are named because SDL would otherwise fall back to a window that nobody can see.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // The click that brings the window to the front also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns SIGINT and SIGTERM into events, and nobody reads an offscreen window's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
}

SDL_Window* OpenWindow(const Window::Options& options) {
    StartVideo(options.offscreen);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    // The device draws the frames that need a stencil elsewhere.
    for (const SDL_GLattr none : {SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(none, 0);
    // Video and the driver stay loaded until the process ends: Mesa leaks each time that it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Turns premultiplied colour into the straight alpha that SDL takes for icons: 64 at alpha 128
// becomes 64 * 255 / 128 = 127. A pixel with alpha 0 is left alone, which avoids dividing by zero,
// and a channel greater than its alpha is capped at 255.
void Unpremultiply(Picture::Pixel& pixel) {
    for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(std::min(255, pixel[channel] * 255 / pixel[3]));
}

} // namespace

Window::Window(const Options& options)
    : window(Checked(OpenWindow(options), "cannot open a window"), SDL_DestroyWindow),
      context(Checked(SDL_GL_CreateContext(window.get()), "OpenGL ES 3 is not available"), SDL_GL_DeleteContext),
      device(std::make_unique<GlDevice>()) {
    SDL_GL_SetSwapInterval(0);
}

Screen Window::GetScreen() const {
    return Screen::Fitting(PixelSize());
}

Vec2 Window::ToScreen(Vec2 mousePosition) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Going through a fraction carries the point from one size to the other, and y is flipped
    // because the mouse counts down from the top. In a 540 x 960 window with 1080 x 1920 pixels,
    // (270, 240) gives (0.5, 0.25) and then the pixel (540, 1440). The lower limit of 1 prevents a
    // division by zero.
    const Vec2 fraction = mousePosition / Vec2(glm::max(size, 1));
    return GetScreen().FromWindow(Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()));
}

Vec2 Window::FromScreen(Vec2 screenPoint) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const Vec2 fraction = GetScreen().ToWindow(screenPoint) / Vec2(glm::max(PixelSize(), 1));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(window.get());
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(const Sprite& sprite) {
    Picture icon = sprite.ReadTexels();
    std::ranges::for_each(icon.pixels, Unpremultiply);
    // The surface borrows the pixels of icon, which must therefore outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}
