#pragma once

// Days are the device's local calendar days.
struct AnalyticsSessionData {
    // Both count the current session.
    int SessionNumber;
    int DailySessionNumber;
    int DaysSinceInstall;
    int LocalHour;
    // Sunday is 0.
    int DayOfWeek;

    bool operator==(const AnalyticsSessionData&) const = default;
};

// Counts the player's sessions across launches, and times the current one.
class AnalyticsSessionState {
public:
    // Counts this launch and flushes the save. Later calls only read.
    AnalyticsSessionData RegisterGameOpen();
    AnalyticsSessionData GetCurrentData() const;

    void StartSessionTimer();
    // The real seconds since the start, with halves rounded to even; 0 when the timer is not running.
    int EndSessionTimer();

private:
    bool registeredThisLaunch = false;
    float sessionStartRealtime = 0;
    bool sessionTimerRunning = false;
};
