/*
 * Reads the wall time, the local offset and a steady count from the system.
 */
#include "Platform/SystemClock.h"

#include <ctime>

using namespace std::chrono;

DateTime SystemClock::UtcNow() const {
    return DateTime::FromSystem(floor<Ticks>(system_clock::now()));
}

Ticks SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t instant = floor<seconds>(utc.ToSystem()).time_since_epoch().count();
    std::tm local{};
    // The offset is the one in force at that instant, daylight saving included; two hours east of
    // UTC gives 7200 seconds.
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

Ticks SystemClock::Steady() const {
    return floor<Ticks>(steady_clock::now().time_since_epoch());
}
