#pragma once

#include <array>

#include "Engine/Input/Input.h"

// How the village's camera and selection read the touch screen.

// Held, and at a finite position.
bool IsUsableTouch(const Touch& touch);

// It is on the interface now, or it came down there and has slid off.
bool BelongsToInterface(const Touch& touch);

// The first two usable touches of this frame.
struct Fingers {
    std::array<const Touch*, 2> touches{};
    int count = 0;

    static Fingers Down();

    const Touch& operator[](std::size_t index) const { return *touches[index]; }
    // Whether they may move the camera: none belongs to the interface, and their movement is finite.
    bool AreOnTheMap() const;

    // These three need two fingers. The movement is this frame's, and the pinch is positive as they part.
    Vec2 Center() const;
    Vec2 CenterMove() const;
    float PinchChange() const;
};

// The touch that came down, or was lifted, in this frame; null when there is none. While the primary touch is held,
// other fingers do not count.
const Touch* PressedTouch();
const Touch* ReleasedTouch();
