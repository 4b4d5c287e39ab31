#pragma once

#include <chrono>

#include "Engine/Core/Math.h"

class Runtime;
class Window;

// Hands the run what has happened to its window, waiting at most that long for the first thing. The left button is a
// finger, the wheel a pinch around the cursor and minimising a pause; closing the window, SIGINT and SIGTERM quit.
void PumpDesktopEvents(Window& window, Runtime& runtime, std::chrono::milliseconds patience);

// What the system would report of a mouse over a window that nobody can touch, such as an offscreen one: it moves to a
// point of the screen with its left button held or not, and presses or lets go of it there. The next
// PumpDesktopEvents hands it to the run as it does a real mouse.
void PostMouseMotion(const Window& window, Vec2 screenPoint, bool held);
void PostMouseButton(const Window& window, Vec2 screenPoint, bool down);
