#pragma once

struct Notification;

// Shows it at once through the daemon on the user's session bus. Throws when there is none.
void SendToNotificationDaemon(const Notification& notification);
