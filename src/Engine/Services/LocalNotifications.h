#pragma once

#include <string>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Task.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    // Never shown.
    std::string data;
};

// Notifications that the device shows at a later time. Scheduling and cancelling never throw: the game calls them in
// the middle of its own events.
class LocalNotifications {
public:
    struct Presentation {
        bool alert = false;
        bool badge = false;
        bool sound = false;
        bool vibrate = false;
    };
    enum class Importance { Low, Default, High };
    enum class Permission { Pending, Granted, Denied };
    enum class Repeat { Never, Daily };

    virtual ~LocalNotifications() = default;

    // Comes before everything else.
    virtual void Initialize(const NotificationChannel& defaultChannel, Presentation presentation) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel, Importance importance) = 0;
    // Finishes when the player has answered or has put the question off.
    virtual Task<Permission> RequestPermission() = 0;

    // Replaces the one with the same id. A daily one whose time has passed first fires when that time of day next
    // comes.
    virtual void Schedule(const Notification& notification, const std::string& channelId, DateTime localTime,
                          Repeat repeat) = 0;
    // An id that is not scheduled is ignored.
    virtual void Cancel(int id) = 0;
};
