/*
 * Keeps the session counts and dates in the preferences and derives the days since installation
 * from them. RegisterGameOpen updates the save once per object; GetCurrentData reads the same keys
 * with the present time, so it includes this session only after the registration. The timer is
 * separate: it lives in memory and runs on real elapsed time, not on the calendar clock.
 */
#include "DataAssets/Shared/Analytics/AnalyticsSessionState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Services/Preferences.h"

using std::chrono::days;

namespace {

constexpr std::string_view InstallDateKey = "Analytics_InstallDate";
constexpr std::string_view LastOpenDateKey = "Analytics_LastOpenDate";
constexpr std::string_view SessionNumberKey = "Analytics_SessionNumber";
constexpr std::string_view DailySessionNumberKey = "Analytics_DailySessionNumber";
constexpr const char* DateFormat = "%Y-%m-%d";

// Only a text that is exactly in the format counts: the parser alone would take "2026-1-5".
std::optional<DateTime> SavedDate(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    const std::optional<DateTime> date = DateTime::Parse(text, DateFormat);
    return date && date->Format(DateFormat) == text ? date : std::nullopt;
}

DateTime GetOrCreateInstallDate(DateTime today) {
    if (const std::optional<DateTime> saved = SavedDate(InstallDateKey))
        return *saved;
    Prefs().SetString(InstallDateKey, today.Format(DateFormat));
    Prefs().Flush();
    return today;
}

DateTime GetLastOpenDate(DateTime today) {
    // Yesterday stands in for a missing or malformed date, so it can't equal today and the daily
    // count starts at 1.
    return SavedDate(LastOpenDateKey).value_or(today - days(1));
}

int OneMoreThanSaved(std::string_view key) {
    // Clamped first so that adding one can't overflow: a saved -3 gives 1, and the largest int
    // gives itself.
    return std::clamp(Prefs().GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
}

AnalyticsSessionData DataAt(DateTime now) {
    // Installed on 2026-01-05 and opened on 2026-01-08, this is 3; a clock set back before the
    // first date gives a negative count, which becomes 0 below.
    const days sinceInstall = std::chrono::floor<days>(now.Date() - GetOrCreateInstallDate(now.Date()));
    return {.SessionNumber = Prefs().GetInt(SessionNumberKey, 1),
            .DailySessionNumber = Prefs().GetInt(DailySessionNumberKey, 1),
            .DaysSinceInstall = std::max(static_cast<int>(sinceInstall.count()), 0),
            .LocalHour = now.Hour(),
            .DayOfWeek = now.DayOfWeek()};
}

} // namespace

AnalyticsSessionData AnalyticsSessionState::RegisterGameOpen() {
    if (std::exchange(registeredThisLaunch, true))
        return GetCurrentData();

    const DateTime now = Time::LocalNow();
    const DateTime today = now.Date();
    Prefs().SetInt(SessionNumberKey, OneMoreThanSaved(SessionNumberKey));
    // Compared before the last date is overwritten below; the other order would make each opening
    // look like a further one today.
    Prefs().SetInt(DailySessionNumberKey,
                   GetLastOpenDate(today) == today ? OneMoreThanSaved(DailySessionNumberKey) : 1);
    Prefs().SetString(LastOpenDateKey, today.Format(DateFormat));
    const AnalyticsSessionData data = DataAt(now);
    Prefs().Flush();
    return data;
}

AnalyticsSessionData AnalyticsSessionState::GetCurrentData() const {
    // May write despite being const: without a valid saved installation date, DataAt stores one.
    return DataAt(Time::LocalNow());
}

void AnalyticsSessionState::StartSessionTimer() {
    sessionStartRealtime = static_cast<float>(Time::RealElapsed());
    sessionTimerRunning = true;
}

int AnalyticsSessionState::EndSessionTimer() {
    if (!std::exchange(sessionTimerRunning, false))
        return 0;
    // 12.5 gives 12 and 13.5 gives 14; under half a second gives 0, the same as a stopped timer.
    return static_cast<int>(std::lrint(static_cast<float>(Time::RealElapsed()) - sessionStartRealtime));
}
