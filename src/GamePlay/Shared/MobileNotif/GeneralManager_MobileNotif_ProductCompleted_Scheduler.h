#pragma once

#include "Engine/Prelude.h"

class GeneralManager_MobileNotif_Log;
class GeneralManager_MobileNotif_ProductCompleted_Settings;

// Schedules and cancels the one notice that says that all production is ready.
class GeneralManager_MobileNotif_ProductCompleted_Scheduler : public Component {
public:
    // Replaces the notice; a time that has passed only cancels it.
    void Schedule(DateTime latestFinishTimeUtc, int activeProductionCount);
    void Cancel();
    void Cancel(int notificationId, bool shouldLog);
    void CancelLegacySlot(std::string_view slotKey);

protected:
    void OnCreated() override;

private:
    Ref<GeneralManager_MobileNotif_ProductCompleted_Settings> settings;
    Ref<GeneralManager_MobileNotif_Log> log;
};
