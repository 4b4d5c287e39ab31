/*
 * Books the repeating daily reminder under one fixed id, at the local hour and minute held by the
 * settings on the same object. Begin makes the first booking and sets hasBegun. From then on each
 * return to the foreground cancels the reminder and books it again, so changed texts or times and
 * a changed local date are picked up.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Daily_Scheduler.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Log.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Settings.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_SlotNotifId.h"

DESCRIBE(GeneralManager_MobileNotif_Daily_Scheduler, Component) {}

void GeneralManager_MobileNotif_Daily_Scheduler::OnCreated() {
    settings = GetComponent<GeneralManager_MobileNotif_Daily_Settings>();
    log = Owner().GetComponentInParent<GeneralManager_MobileNotif_Log>();
}

void GeneralManager_MobileNotif_Daily_Scheduler::Begin() {
    // A second Begin only warns; RefreshDailyReminder has no such guard and can be called at any
    // time.
    if (hasBegun)
        return log->Warning("Daily Begin skipped — already started.");
    log->Info("Daily scheduler Begin.");
    RefreshDailyReminder();
    hasBegun = true;
}

void GeneralManager_MobileNotif_Daily_Scheduler::RefreshDailyReminder() {
    constexpr int id = GeneralManager_MobileNotif_SlotNotifId::DailyReminderId;
    // Local midnight plus the settings' hour and minute: 15 and 0 give today at 15:00 local time.
    const DateTime today = Time::LocalNow().Date();
    const DateTime fireTime =
        today + std::chrono::hours(settings->reminderHour) + std::chrono::minutes(settings->reminderMinute);

    auto& notifications = Service<LocalNotifications>();
    // The same id is cancelled before it is booked, so the new reminder takes the old one's place.
    notifications.Cancel(id);
    notifications.Schedule({.id = id, .title = settings->notificationTitle, .text = settings->notificationBody},
                           settings->channelId, fireTime, LocalNotifications::Repeat::Daily);
    log->Info("Daily scheduled. id={}, channel='{}', time={} local, title='{}'", id, settings->channelId,
              fireTime.Format("%H:%M"), settings->notificationTitle);
}

void GeneralManager_MobileNotif_Daily_Scheduler::OnPaused(bool paused) {
    // Going to the background needs no work. Before Begin nothing may be booked, because Begin is
    // called only once permission is given.
    if (paused || !hasBegun)
        return;
    log->Info("App returned to foreground — refreshing daily reminder.");
    RefreshDailyReminder();
}
