#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class Clock;
class ContentFiles;

// One run of the game, from its first scene to its quit. The host provides its other services first, and then drives
// it.
class Runtime {
public:
    Runtime(ContentFiles& content, Clock& clock, std::uint32_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Quits: runs OnQuit, disables and destroys everything, flushes the save file and ends the run.
    ~Runtime();

    void Open(std::string_view sceneName);

    // One whole frame; draw is called in its turn. What the frame flushes reaches the save file once, at its end.
    void Frame(const std::function<void()>& draw = {});

    // The host runs no frames while the game is paused.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    bool IsPaused() const { return paused; }

private:
    bool paused = false;
    bool focused = true;
};
