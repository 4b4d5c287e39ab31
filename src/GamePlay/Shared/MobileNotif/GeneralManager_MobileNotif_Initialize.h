/*
 * Ties notifications to the player's answer. A routine started on the first frame waits for it,
 * keeps it in two flags and wakes the listener and the daily scheduler only on a yes.
 */
#pragma once

#include "Engine/Prelude.h"

class EventSo_SceneLoaded;
class GeneralManager_MobileNotif_Daily_Scheduler;
class GeneralManager_MobileNotif_Daily_Settings;
class GeneralManager_MobileNotif_ProductCompleted_Listener;
class GeneralManager_MobileNotif_ProductCompleted_Resync;
class GeneralManager_MobileNotif_ProductCompleted_Settings;

// Registers the notification channels, asks for permission and, given it, starts the components below it.
class GeneralManager_MobileNotif_Initialize : public Component {
public:
    Ref<EventSo_SceneLoaded> eventSo_SceneLoaded;

    // The permission question has been answered.
    bool IsInitialized() const { return initialized; }
    // False also while the question is still open, so it means a refusal only once IsInitialized
    // is true.
    bool IsPermissionGranted() const { return permissionGranted; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { StartUp(); }

private:
    Routine StartUp();
    Routine RefreshNextFrame();

    // Looked up among the children in OnCreated and used without null checks, so all five
    // components must be there.
    Ref<GeneralManager_MobileNotif_Daily_Settings> dailySettings;
    Ref<GeneralManager_MobileNotif_Daily_Scheduler> dailyScheduler;
    Ref<GeneralManager_MobileNotif_ProductCompleted_Settings> productCompletedSettings;
    Ref<GeneralManager_MobileNotif_ProductCompleted_Listener> productCompletedListener;
    Ref<GeneralManager_MobileNotif_ProductCompleted_Resync> productCompletedResync;
    bool initialized = false;
    bool permissionGranted = false;
};
