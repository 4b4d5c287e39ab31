#pragma once

#include "Engine/Core/Math.h"

class Camera;

// One step of a critically damped spring, which reaches its target in about smoothTime and never overshoots it.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds);

// Gives the camera a new size, and answers how far it must move to keep the same spot under a point of the screen.
Vec2 ResizeAround(Camera& camera, Vec2 screenPoint, float size);
