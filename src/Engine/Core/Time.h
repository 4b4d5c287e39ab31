#pragma once

#include "Engine/Core/DateTime.h"

// Game time is real time multiplied by the time scale. Both stand still while the game is paused and within a frame.
namespace Time {

DateTime UtcNow();
DateTime LocalNow();

// The length of this frame in seconds. A stall counts as a third of a second at most.
float Delta();
float RealDelta();

// Seconds since launch.
double Elapsed();
double RealElapsed();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame();
void SkipToNow();

} // namespace Time
