/*
 * Keeps at most one production notice booked, under a fixed id. Schedule cancels the old notice,
 * checks the time, turns it from UTC into local time and books it with the texts and channel from
 * the settings beside it. The cancel methods share one overload, whose flag decides whether the
 * log hears of it.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Scheduler.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Clock.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Log.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Settings.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_SlotNotifId.h"

DESCRIBE(GeneralManager_MobileNotif_ProductCompleted_Scheduler, Component) {}

namespace {
constexpr int NoticeId = GeneralManager_MobileNotif_SlotNotifId::AllProductionCompletedId;
}

void GeneralManager_MobileNotif_ProductCompleted_Scheduler::OnCreated() {
    settings = GetComponent<GeneralManager_MobileNotif_ProductCompleted_Settings>();
    log = Owner().GetComponentInParent<GeneralManager_MobileNotif_Log>();
}

void GeneralManager_MobileNotif_ProductCompleted_Scheduler::Schedule(DateTime latestFinishTimeUtc,
                                                                     int activeProductionCount) {
    // Comes before the time check, so a late call still removes the old notice. It is silent
    // because this is a replacement.
    Cancel(NoticeId, false);
    // The caller has already dropped past times, but the clock moves on during its scan, so a
    // finish a moment away may be over by now.
    if (latestFinishTimeUtc <= Time::UtcNow())
        return log->Warning("All-production schedule skipped — latest finish time has passed. finishUtc={}",
                            RoundTripText(latestFinishTimeUtc));

    const Notification notice{NoticeId, settings->notificationTitle, settings->notificationBody,
                              "AllProductionsCompleted"};
    // The service gets local time here. The offset is asked for at the finish time, not for now,
    // so a clock change in between is counted: 23:30 UTC with an offset of two hours becomes 01:30
    // on the next day.
    const DateTime fireTime = latestFinishTimeUtc + Service<Clock>().UtcOffset(latestFinishTimeUtc);
    Service<LocalNotifications>().Schedule(notice, settings->channelId, fireTime, LocalNotifications::Repeat::Never);
    log->Info("All-production notification scheduled. activeCount={}, id={}, fireLocal={}, channel='{}', title='{}'",
              activeProductionCount, NoticeId, fireTime.Format("%Y-%m-%d %H:%M:%S"), settings->channelId, notice.title);
}

void GeneralManager_MobileNotif_ProductCompleted_Scheduler::Cancel() {
    Cancel(NoticeId, true);
}

void GeneralManager_MobileNotif_ProductCompleted_Scheduler::Cancel(int notificationId, bool shouldLog) {
    Service<LocalNotifications>().Cancel(notificationId);
    if (shouldLog)
        log->Info("All-production notification cancelled. id={}", notificationId);
}

// Silent, since it runs for every slot on every scan and would flood the log.
void GeneralManager_MobileNotif_ProductCompleted_Scheduler::CancelLegacySlot(std::string_view slotKey) {
    // The id must be hashed exactly as it was when booked: the key "A" gives 17 * 31 + 65 = 592. A
    // slot without a key has no such id.
    if (!slotKey.empty())
        Cancel(GeneralManager_MobileNotif_SlotNotifId::FromSlotKey(slotKey), false);
}
