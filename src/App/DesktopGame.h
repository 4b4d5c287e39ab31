#pragma once

#include <chrono>
#include <memory>

#include "App/Launch.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Audio/AudioDevice.h"
#include "Platform/SystemClock.h"
#include "Platform/Window.h"

// The game as a player runs it: in a window, with sound, on the real clock.
class DesktopGame {
public:
    // Opens the first scene. Throws, with a line for the player, when there is no display or no usable data folder.
    DesktopGame(const Window::Options& windowOptions, LaunchOptions launchOptions);
    // However the game ends, it first loses focus and pauses, as a phone's app does before it is closed, so that
    // everything that a pause saves or reports is done.
    ~DesktopGame();

    // Takes the desktop's events, plays and draws a frame, and sleeps until the next is due. While the window is
    // minimised it only waits for events.
    void Step();

private:
    Window window;
    std::unique_ptr<AudioDevice> audio;
    SystemClock clock;
    ContentFiles content;
    Launch launch;
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};
