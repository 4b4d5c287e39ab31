/*
 * Gives each kind of notification its default channel and texts and lists the fields to the
 * engine. The schedulers read these values each time they book, and start-up builds the channels
 * from them.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Settings.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_MobileNotif_Settings, Component) {
    FIELDS(channelId, channelName, channelDescription, notificationTitle, notificationBody);
}

DESCRIBE(GeneralManager_MobileNotif_Daily_Settings, GeneralManager_MobileNotif_Settings) {
    FIELDS(reminderHour, reminderMinute);
}

DESCRIBE(GeneralManager_MobileNotif_ProductCompleted_Settings, GeneralManager_MobileNotif_Settings) {}

GeneralManager_MobileNotif_Daily_Settings::GeneralManager_MobileNotif_Daily_Settings() {
    // The id is what the system knows the channel by; the name and the description are for the
    // player.
    channelId = "daily_reminder";
    channelName = "Daily reminder";
    channelDescription = "Reminds you to visit your village.";
    notificationTitle = "Visit your village";
    notificationBody = "Your village is waiting for you.";
}

void GeneralManager_MobileNotif_Daily_Settings::Validate() const {
    // Both ends are allowed: 0:00 and 23:59 pass, 24:00 throws. The scheduler adds these numbers
    // to midnight unchecked, so 24 would land on the next day.
    if (reminderHour < 0 || reminderHour > 23 || reminderMinute < 0 || reminderMinute > 59)
        throw std::runtime_error("the reminder's time must be from 0:00 to 23:59");
}

GeneralManager_MobileNotif_ProductCompleted_Settings::GeneralManager_MobileNotif_ProductCompleted_Settings() {
    channelId = "production_ready";
    channelName = "Production ready";
    channelDescription = "Tells you when a resource is ready to collect.";
    notificationTitle = "Production ready";
}
