#pragma once

#include "Engine/Prelude.h"

class GeneralManager_MobileNotif_Daily_Settings;
class GeneralManager_MobileNotif_Log;

// Keeps the daily reminder scheduled. Once begun, it schedules it anew whenever the game comes back to the front.
class GeneralManager_MobileNotif_Daily_Scheduler : public Component {
public:
    void Begin();
    void RefreshDailyReminder();

protected:
    void OnCreated() override;
    void OnPaused(bool paused) override;

private:
    Ref<GeneralManager_MobileNotif_Daily_Settings> settings;
    Ref<GeneralManager_MobileNotif_Log> log;
    bool hasBegun = false;
};
