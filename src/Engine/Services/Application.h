#pragma once

// What the game asks of its host. The run has one: Service<Application>().
class Application {
public:
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

    // The host ends the run after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

private:
    bool quitting = false;
};
