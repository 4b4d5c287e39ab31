#pragma once

#include "Engine/Prelude.h"

class GeneralManager_MobileNotif_Log;
class GeneralManager_MobileNotif_ProductCompleted_Scheduler;

// Sets the production notice for the moment when all that is now being made will be ready. It sees only the open
// scene's makers, so the notice is off during the word game.
class GeneralManager_MobileNotif_ProductCompleted_Resync : public Component {
public:
    void RefreshSchedule();
    void ResyncAll() { RefreshSchedule(); }

protected:
    void OnCreated() override;

private:
    // Gives the number of slots in production, also of those whose time has come.
    template <class Maker>
    int Scan(std::string_view kind);
    void Track(std::string_view kind, const std::string& slotKey, DateTime finishTimeUtc);

    Ref<GeneralManager_MobileNotif_ProductCompleted_Scheduler> scheduler;
    Ref<GeneralManager_MobileNotif_Log> log;
    DateTime latestFinishTimeUtc;
    int activeProductionCount = 0;
};
