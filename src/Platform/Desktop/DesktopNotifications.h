#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "Engine/Services/LocalNotifications.h"

// A desktop schedules nothing for a program, so the game keeps its own schedule in a file and shows what falls due
// while it runs. What fell due while it was closed is dropped. There are no channels, and no permission is needed.
class DesktopNotifications : public LocalNotifications {
public:
    // May throw; that notification is then lost.
    using Display = std::function<void(const Notification&)>;

    struct Entry {
        Notification notification;
        std::string channel;
        std::int64_t localTicks = 0;
        bool daily = false;
    };

    // Without a display, what falls due is only logged.
    DesktopNotifications(std::filesystem::path file, Display display)
        : file(std::move(file)), display(std::move(display)) {}

    // Takes up the saved schedule. A damaged file counts as empty.
    void Initialize(const NotificationChannel&, Presentation) override;
    void RegisterChannel(const NotificationChannel&, Importance) override {}
    Task<Permission> RequestPermission() override { co_return Permission::Granted; }
    void Schedule(const Notification& notification, const std::string& channelId, DateTime localTime,
                  Repeat repeat) override;
    void Cancel(int id) override;

    // The host calls it all the time, also while the game is paused.
    void ShowDue();

    const std::vector<Entry>& Entries() const { return entries; }

private:
    bool Remove(int id);
    // Of those that are due, moves the daily ones on and removes the others.
    void MovePast(DateTime localNow);
    void Show(const Notification& notification) const;
    void Save() const;

    std::filesystem::path file;
    Display display;
    std::vector<Entry> entries;
};
