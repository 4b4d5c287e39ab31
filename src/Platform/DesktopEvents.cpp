/*
 * Translates SDL's events into the game's input, focus, pause and quit. PumpDesktopEvents drains
 * the SDL queue and gives each event to Handle, which converts window coordinates to screen points
 * before they reach the InputQueue. The Post functions go the other way, from a screen point to
 * window coordinates, and push made-up events into the same queue, so that they take the path of
 * real ones on a later pump.
 */
#include "Platform/DesktopEvents.h"

#include <SDL.h>

#include "Engine/Core/Service.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Runtime.h"
#include "Engine/Services/Application.h"
#include "Platform/Window.h"

namespace {

constexpr int finger = 0;
// Half a notch on a smooth wheel gives 45, and the sign follows the direction of the turn.
constexpr float pinchPerWheelNotch = 90;

void HandleWindowEvent(const SDL_WindowEvent& event, const Window& window, Runtime& runtime) {
    if (event.event == SDL_WINDOWEVENT_LEAVE)
        Service<InputQueue>().StopPointing();
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    // Asks the window after every window event, so the pause follows its present state whichever
    // event reported the change.
    runtime.SetPaused(window.IsMinimized());
}

void Handle(const SDL_Event& event, const Window& window, Runtime& runtime) {
    auto& input = Service<InputQueue>();
    switch (event.type) {
    case SDL_QUIT:
        Service<Application>().Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window, window, runtime);
        break;
    // The mouse has one place, held or not: after a drag it rests where the drag ended.
    case SDL_MOUSEBUTTONDOWN:
        // Any button updates the pointer's place, but only the left one presses the finger.
        input.Point(window.ToScreen({event.button.x, event.button.y}));
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(finger, window.ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        input.Point(window.ToScreen({event.button.x, event.button.y}));
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(finger, window.ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION:
        input.Point(window.ToScreen({event.motion.x, event.motion.y}));
        // Motion events carry a mask of the held buttons, so a drag is recognised without
        // remembering the press.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.Move(finger, window.ToScreen({event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEWHEEL:
        input.Pinch(window.ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                    event.wheel.preciseY * pinchPerWheelNotch);
        break;
    case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
    case SDL_KEYDOWN:
        // SDL sends no text input for these two keys, so their characters are made here. Key
        // repeats are not filtered, and holding Backspace goes on deleting.
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.Type("\b");
        else if (event.key.keysym.sym == SDLK_RETURN)
            input.Type("\n");
        break;
    default:
        break;
    }
}

} // namespace

void PumpDesktopEvents(Window& window, Runtime& runtime, std::chrono::milliseconds patience) {
    // A click that brings the window to the front is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Set anew on every pump, so a change of the flag takes effect with the next one.
    if (Service<Application>().keepScreenAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    SDL_Event event;
    // Only the first call waits. The polls after it return at once and end the loop when the queue
    // is empty.
    for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); got; got = SDL_PollEvent(&event))
        Handle(event, window, runtime);
}

void PostMouseMotion(const Window& window, Vec2 screenPoint, bool held) {
    // Mouse events hold whole coordinates. Rounding sends 99.7 to 100, where a plain conversion
    // would cut it to 99.
    const glm::ivec2 at(glm::round(window.FromScreen(screenPoint)));
    SDL_Event event{.motion = {.type = SDL_MOUSEMOTION,
                               .windowID = window.Id(),
                               .state = held ? SDL_BUTTON_LMASK : 0u,
                               .x = at.x,
                               .y = at.y}};
    SDL_PushEvent(&event);
}

void PostMouseButton(const Window& window, Vec2 screenPoint, bool down) {
    const glm::ivec2 at(glm::round(window.FromScreen(screenPoint)));
    // Carries its own position, so no motion has to be posted before it.
    SDL_Event event{.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                               .windowID = window.Id(),
                               .button = SDL_BUTTON_LEFT,
                               .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                               .clicks = 1,
                               .x = at.x,
                               .y = at.y}};
    SDL_PushEvent(&event);
}
