#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double ToSeconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}

// An instant, as 100-nanosecond ticks since 0001-01-01. Whether it is UTC or local is the holder's to know.
struct DateTime {
    // The last tick of the year 9999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;

    // Nothing for a count outside the calendar, as a damaged save may hold.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    static DateTime FromSystem(std::chrono::sys_time<Ticks> time);
    // The format is strftime's. Nothing unless the whole text is a real date in it.
    static std::optional<DateTime> Parse(std::string_view text, const char* format);

    std::chrono::sys_time<Ticks> ToSystem() const;
    std::string Format(const char* format) const;

    // Midnight at the start of its day.
    DateTime Date() const;
    int Hour() const;
    // Sunday is 0.
    int DayOfWeek() const;

    // The seconds are rounded to whole milliseconds.
    DateTime AddSeconds(double seconds) const;

    DateTime operator+(Ticks span) const { return {ticks + span.count()}; }
    DateTime operator-(Ticks span) const { return {ticks - span.count()}; }
    Ticks operator-(DateTime earlier) const { return Ticks(ticks - earlier.ticks); }
    auto operator<=>(const DateTime&) const = default;
};
