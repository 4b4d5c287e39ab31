/*
 * Answers the Clock interface from the system's clocks and time zone.
 */
#pragma once

#include "Engine/Core/Clock.h"

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    Ticks UtcOffset(DateTime utc) const override;
    Ticks Steady() const override;
};
