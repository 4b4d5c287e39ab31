#include "Platform/Desktop/NotificationDaemon.h"

#include <libnotify/notify.h>

#include "Engine/Core/Handle.h"
#include "Engine/Services/LocalNotifications.h"

namespace {

// Made anew for every notification: the game runs no GLib main loop, so a kept one would miss a daemon's restart.
struct Connection {
    Connection() { notify_init("Verdmoor"); }
    Connection(const Connection&) = delete;
    ~Connection() { notify_uninit(); }
};

} // namespace

void SendToNotificationDaemon(const Notification& notification) {
    const Connection connection;
    const Handle<NotifyNotification, g_object_unref> bubble(
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr));
    GError* failure = nullptr;
    if (!notify_notification_show(bubble.get(), &failure))
        throw std::runtime_error(failure ? Handle<GError, g_error_free>(failure)->message : "no daemon answered");
}
