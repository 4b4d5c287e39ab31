#pragma once

#include "Engine/Core/DateTime.h"

// Where all time comes from. The host hands one in; game code reads it through Time.
class Clock {
public:
    virtual ~Clock() = default;

    // The wall clock, which may jump either way.
    virtual DateTime UtcNow() const = 0;
    // Local time less UTC at that instant.
    virtual Ticks UtcOffset(DateTime utc) const = 0;
    // Never jumps; only differences mean anything.
    virtual Ticks Steady() const = 0;
};

// A clock that moves only when told to, so that a run can be repeated exactly.
class VirtualClock : public Clock {
public:
    DateTime utcNow =
        DateTime::FromSystem(std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + std::chrono::hours(12));
    Ticks utcOffset{};

    void Advance(Ticks span) {
        utcNow = utcNow + span;
        steady += span;
    }
    void AdvanceOneFrame() { Advance(Ticks(166'667)); }

    DateTime UtcNow() const override { return utcNow; }
    Ticks UtcOffset(DateTime) const override { return utcOffset; }
    Ticks Steady() const override { return steady; }

private:
    Ticks steady{};
};
