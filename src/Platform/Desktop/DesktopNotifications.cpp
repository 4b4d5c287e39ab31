/*
 * Keeps the pending notifications in a list, mirrors it to a JSON file and passes those whose
 * local time has come to the display. Scheduling and cancelling go through Remove, which runs
 * ShowDue first, so an entry that is already due is shown before the list is changed. Initialize
 * replaces the list with the saved one, so it has to come before any scheduling.
 */
#include "Platform/Desktop/DesktopNotifications.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Json.h"
#include "Platform/WholeFile.h"

BOOST_DESCRIBE_STRUCT(Notification, (), (id, title, text, data))
BOOST_DESCRIBE_STRUCT(DesktopNotifications::Entry, (), (notification, channel, localTicks, daily))

namespace {

using Entry = DesktopNotifications::Entry;

// The time itself if it is still to come, or else the next that has its time of day.
DateTime NextDaily(DateTime time, DateTime now) {
    using std::chrono::days;
    // A time of Monday 08:00 seen on Wednesday at 09:30 is two whole days behind, and one more
    // makes it Thursday 08:00. At exactly 08:00 the result is also tomorrow, so it is strictly
    // later than now.
    return time > now ? time : time + std::chrono::floor<days>(now - time) + days(1);
}

std::vector<Entry> Load(const std::filesystem::path& file) {
    const auto entries = FromJson<std::vector<Entry>>(ReadWholeFile(file).value_or("[]"));
    const auto hasRealTime = [](const Entry& entry) { return DateTime::FromTicks(entry.localTicks).has_value(); };
    if (entries && std::ranges::all_of(*entries, hasRealTime))
        return *entries;
    Log::Warning("{} is damaged; no notifications are scheduled", file.string());
    return {};
}

} // namespace

void DesktopNotifications::Initialize(const NotificationChannel&, Presentation) {
    entries = Load(file);
    MovePast(Time::LocalNow());
    Save();
}

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId, DateTime localTime,
                                    Repeat repeat) {
    const bool daily = repeat == Repeat::Daily;
    const DateTime first = daily ? NextDaily(localTime, Time::LocalNow()) : localTime;
    // Leaves at most one entry for an id. A one-time notification set in the past is still added,
    // and the next ShowDue shows it.
    Remove(notification.id);
    entries.push_back({notification, channelId, first.ticks, daily});
    Save();
}

void DesktopNotifications::Cancel(int id) {
    if (Remove(id))
        Save();
}

// It is too late to take back one whose time has come, whether or not the host has looked since.
bool DesktopNotifications::Remove(int id) {
    ShowDue();
    return std::erase_if(entries, [id](const Entry& entry) { return entry.notification.id == id; }) > 0;
}

void DesktopNotifications::ShowDue() {
    const DateTime now = Time::LocalNow();
    const auto isDue = [now](const Entry& entry) { return entry.localTicks <= now.ticks; };
    // Spares the frequent calls a rewrite of the file.
    if (std::ranges::none_of(entries, isDue))
        return;
    for (const Entry& entry : entries)
        if (isDue(entry))
            Show(entry.notification);
    // Takes the same time as the test above: a later reading could drop an entry that was never
    // shown.
    MovePast(now);
    Save();
}

void DesktopNotifications::MovePast(DateTime localNow) {
    for (Entry& entry : entries)
        if (entry.daily)
            entry.localTicks = NextDaily({entry.localTicks}, localNow).ticks;
    // The daily ones already lie ahead, so this removes only one-time entries.
    std::erase_if(entries, [localNow](const Entry& entry) { return entry.localTicks <= localNow.ticks; });
}

void DesktopNotifications::Show(const Notification& notification) const {
    Log::Info("Notification {} is due: {}", notification.id, notification.title);
    // A failing display must not keep the other due entries from being shown or the schedule from
    // moving on.
    try {
        if (display)
            display(notification);
    } catch (const std::exception& error) {
        Log::Warning("Notification {} was not shown: {}", notification.id, error.what());
    }
}

void DesktopNotifications::Save() const {
    try {
        ReplaceWholeFile(file, ToJson(entries));
    } catch (const std::runtime_error& error) {
        Log::Error("The notifications were not saved: {}", error.what());
    }
}
