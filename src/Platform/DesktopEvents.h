#pragma once

#include <chrono>

class Runtime;
class Window;

// Hands the run what has happened to its window, waiting at most that long for the first thing. The left button is a
// finger, the wheel a pinch around the cursor and minimising a pause; closing the window, SIGINT and SIGTERM quit.
void PumpDesktopEvents(Window& window, Runtime& runtime, std::chrono::milliseconds patience);
