/*
 * Works out when the last running production in the scene will finish and hands that time to the
 * scheduler. RefreshSchedule clears two totals, scans four kinds of maker, and then either books
 * the notice or cancels it. Scan walks the slots and passes each busy one to Track, which adds to
 * the totals only if its finish still lies ahead.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Resync.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Simple.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Log.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Scheduler.h"

DESCRIBE(GeneralManager_MobileNotif_ProductCompleted_Resync, Component) {}

void GeneralManager_MobileNotif_ProductCompleted_Resync::OnCreated() {
    scheduler = GetComponent<GeneralManager_MobileNotif_ProductCompleted_Scheduler>();
    log = Owner().GetComponentInParent<GeneralManager_MobileNotif_Log>();
}

// A car's slots hold units only while it runs, so one that is merely loaded counts for nothing.
template <class Maker>
int GeneralManager_MobileNotif_ProductCompleted_Resync::Scan(std::string_view kind) {
    // The makers are searched for anew on every scan, so none from an earlier scene is kept.
    const std::vector<Ref<Maker>> makers = Scene::FindAll<Maker>();
    log->Info("Resync {}: found {} maker(s).", kind, makers.size());
    int producing = 0;
    for (const Ref<Maker>& maker : makers) {
        for (const Ref<SlotConfig>& slot : maker->Slots()) {
            const std::string slotKey = maker->SlotKeyOf(*slot);
            // Done for idle slots too, since an old notification may outlast the production that
            // it was for.
            scheduler->CancelLegacySlot(slotKey);
            if (slot->CurrentProducingResource) {
                // At 12:00, slots finishing at 11:50, 12:20 and 13:00 make producing 3, but
                // activeProductionCount only 2, with 13:00 as the latest time.
                Track(kind, slotKey, slot->CurrentProducingResource->FinishTimeUtc);
                ++producing;
            }
        }
    }
    return producing;
}

void GeneralManager_MobileNotif_ProductCompleted_Resync::Track(std::string_view kind, const std::string& slotKey,
                                                               DateTime finishTimeUtc) {
    log->Info("Production slot [{}]. slot='{}', finishUtc={}", kind, slotKey, RoundTripText(finishTimeUtc));
    // A unit finishing exactly now counts as done and does not hold the notice back.
    if (finishTimeUtc <= Time::UtcNow())
        return;
    ++activeProductionCount;
    latestFinishTimeUtc = std::max(latestFinishTimeUtc, finishTimeUtc);
}

void GeneralManager_MobileNotif_ProductCompleted_Resync::RefreshSchedule() {
    // Both totals build up over the four scans, and the latest time only ever moves forward.
    // Without this reset, a production that is gone could still delay the notice.
    latestFinishTimeUtc = {};
    activeProductionCount = 0;
    log->Info("Production refresh started — scanning ResourceMakers in scene...");
    const int simple = Scan<Base_ResourceMaker_Simple>("Simple");
    const int farm = Scan<Base_ResourceMaker_Farm>("Farm");
    const int pen = Scan<Base_ResourceMaker_Pen>("Pen");
    const int garage = Scan<Base_ResourceMaker_Garage>("Garage");
    log->Info("Production refresh done. simple={}, farm={}, pen={}, garage={}, activeFuture={}", simple, farm, pen,
              garage, activeProductionCount);

    // Schedule replaces the earlier notice itself, so no cancel is needed on this path.
    if (activeProductionCount > 0)
        return scheduler->Schedule(latestFinishTimeUtc, activeProductionCount);
    // Nothing is left to wait for, so a notice booked by an earlier refresh must go.
    scheduler->Cancel();
    log->Info("No future production remains. All-production notification is cleared.");
}
