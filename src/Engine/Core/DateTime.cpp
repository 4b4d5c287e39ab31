/*
 * Converts between the tick count and the calendar types of the standard library. FromSystem and
 * ToSystem shift between the two starting points, and the calendar methods build on them. Parse
 * and Format go through std::tm in the classic locale, so the user's language does not affect the
 * text.
 */
#include "Engine/Core/DateTime.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

using namespace std::chrono;

namespace {
// System time counts from 1970, so this point lies before its zero and is subtracted to get ticks.
constexpr sys_days calendarStart = year(1) / January / 1;
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTime{ticks};
}

DateTime DateTime::FromSystem(sys_time<Ticks> time) {
    return {(time - calendarStart).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    std::tm parts{};
    stream >> std::get_time(&parts, format);
    // std::tm counts years from 1900 and months from 0.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    // Text left over is refused, as is a date such as 30 February, which std::get_time lets
    // through. The failure is tested first because peek at the end of the text can itself set it.
    if (stream.fail() || stream.peek() != EOF || !date.ok())
        return std::nullopt;
    // Year 0 passes as a calendar date but gives a negative count, which FromTicks refuses.
    return FromTicks(
        FromSystem(sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec)).ticks);
}

sys_time<Ticks> DateTime::ToSystem() const {
    return calendarStart + Ticks(ticks);
}

std::string DateTime::Format(const char* format) const {
    const year_month_day date(floor<days>(ToSystem()));
    const hh_mm_ss time(*this - Date());
    const std::tm parts{.tm_sec = static_cast<int>(time.seconds().count()),
                        .tm_min = static_cast<int>(time.minutes().count()),
                        .tm_hour = Hour(),
                        .tm_mday = static_cast<int>(static_cast<unsigned>(date.day())),
                        .tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1,
                        .tm_year = static_cast<int>(date.year()) - 1900};
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::put_time(&parts, format);
    return stream.str();
}

DateTime DateTime::Date() const {
    // Rounds towards the past, so that instants before 1970, which are negative here, also land on
    // their own day's midnight.
    return FromSystem(floor<days>(ToSystem()));
}

int DateTime::Hour() const {
    return static_cast<int>(floor<hours>(*this - Date()).count());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(floor<days>(ToSystem())).c_encoding());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // For example, 0.0016 s becomes 2 ms, or 20,000 ticks.
    return *this + milliseconds(std::llround(seconds * 1000));
}
