/*
 * Takes the notification components through start-up: OnCreated collects them, OnEnabled
 * subscribes to scene loads, and StartUp registers channels, asks for permission and calls the
 * Begin methods. RefreshNextFrame serves both the end of start-up and every later scene load. The
 * flag permissionGranted keeps it idle until the player has agreed.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Initialize.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Daily_Scheduler.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Listener.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Resync.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Settings.h"

DESCRIBE(GeneralManager_MobileNotif_Initialize, Component) {
    FIELDS(eventSo_SceneLoaded);
}

void GeneralManager_MobileNotif_Initialize::OnCreated() {
    dailySettings = Owner().GetComponentInChildren<GeneralManager_MobileNotif_Daily_Settings>();
    dailyScheduler = Owner().GetComponentInChildren<GeneralManager_MobileNotif_Daily_Scheduler>();
    productCompletedSettings = Owner().GetComponentInChildren<GeneralManager_MobileNotif_ProductCompleted_Settings>();
    productCompletedListener = Owner().GetComponentInChildren<GeneralManager_MobileNotif_ProductCompleted_Listener>();
    productCompletedResync = Owner().GetComponentInChildren<GeneralManager_MobileNotif_ProductCompleted_Resync>();
}

void GeneralManager_MobileNotif_Initialize::OnEnabled() {
    // A scene may load before the question is answered; the refresh then ends at once, and StartUp
    // makes the first one itself.
    Listen(eventSo_SceneLoaded->OnSceneLoaded, &GeneralManager_MobileNotif_Initialize::RefreshNextFrame);
}

Routine GeneralManager_MobileNotif_Initialize::StartUp() {
    auto& notifications = Service<LocalNotifications>();
    // Both channels are set up before anything is booked on them: the production channel goes in
    // with Initialize, the daily one separately.
    notifications.Initialize(productCompletedSettings->Channel(), {.alert = true, .sound = true, .vibrate = true});
    notifications.RegisterChannel(dailySettings->Channel(), LocalNotifications::Importance::Default);

    permissionGranted = co_await notifications.RequestPermission() == LocalNotifications::Permission::Granted;
    // Set after permissionGranted and also on a refusal, so whoever sees it true can rely on the
    // stored answer.
    initialized = true;
    if (!permissionGranted)
        co_return;
    productCompletedListener->Begin();
    dailyScheduler->Begin();
    RefreshNextFrame();
}

Routine GeneralManager_MobileNotif_Initialize::RefreshNextFrame() {
    if (!permissionGranted)
        co_return;
    // The scan runs a frame after the scene event, not in the middle of its handlers.
    co_await NextFrame();
    productCompletedResync->RefreshSchedule();
}
