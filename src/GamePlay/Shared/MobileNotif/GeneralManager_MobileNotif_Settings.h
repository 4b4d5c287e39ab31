/*
 * Holds notification settings as components, one subclass per kind, so that each scheduler can
 * find its own by type.
 */
#pragma once

#include "Engine/Prelude.h"
#include "Engine/Services/LocalNotifications.h"

// The channel and the texts of one of the game's notifications.
class GeneralManager_MobileNotif_Settings : public Component {
public:
    // Used both to register the channel and to book on it, so it must not change between the two.
    std::string channelId;
    std::string channelName;
    std::string channelDescription;
    std::string notificationTitle;
    std::string notificationBody;

    // Built from the current fields on each call.
    NotificationChannel Channel() const { return {channelId, channelName, channelDescription}; }
};

class GeneralManager_MobileNotif_Daily_Settings : public GeneralManager_MobileNotif_Settings {
public:
    GeneralManager_MobileNotif_Daily_Settings();

    // Local time.
    int reminderHour = 15;
    // Added to the hour: 15 and 0 mean 15:00.
    int reminderMinute = 0;

    void Validate() const override;
};

class GeneralManager_MobileNotif_ProductCompleted_Settings : public GeneralManager_MobileNotif_Settings {
public:
    GeneralManager_MobileNotif_ProductCompleted_Settings();
};
