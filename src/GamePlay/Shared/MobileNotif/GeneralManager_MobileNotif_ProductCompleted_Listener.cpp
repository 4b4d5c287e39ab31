/*
 * Turns the three production events into one action: cancel the slot's old notification and have
 * the resync component work out the shared notice again. Begin subscribes the handlers and
 * StopListening removes them, with isListening recording which state holds. The handlers differ
 * only in what they log; all of them end in Refresh.
 */
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Listener.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_Log.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Resync.h"
#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_ProductCompleted_Scheduler.h"

DESCRIBE(GeneralManager_MobileNotif_ProductCompleted_Listener, Component) {
    FIELDS(eventSo_ProducingStarted, eventSo_ProducingFinished, eventSo_ProducingCollected);
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::OnCreated() {
    // The resync and the scheduler sit on this same object, while the log is looked up through the
    // parents.
    productCompletedResync = GetComponent<GeneralManager_MobileNotif_ProductCompleted_Resync>();
    scheduler = GetComponent<GeneralManager_MobileNotif_ProductCompleted_Scheduler>();
    log = Owner().GetComponentInParent<GeneralManager_MobileNotif_Log>();
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::Begin() {
    using Self = GeneralManager_MobileNotif_ProductCompleted_Listener;
    // The exchange sets the flag and gives back its old value: the first call gets false and
    // subscribes, a second gets true and only warns. Without it each event would be handled twice.
    if (std::exchange(isListening, true))
        return log->Warning("Listener Begin skipped — already listening.");
    eventSo_ProducingStarted->OnStarted.Add(this, &Self::OnStarted);
    eventSo_ProducingFinished->OnFinished.Add(this, &Self::OnFinished);
    eventSo_ProducingCollected->OnCollected.Add(this, &Self::OnCollected);
    log->Info("Listener subscribed to Started / Finished / Collected events.");
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::StopListening() {
    // OnDisabled calls this even if Begin never ran, and then there is nothing to remove. Clearing
    // the flag lets a later Begin subscribe again.
    if (!std::exchange(isListening, false))
        return;
    eventSo_ProducingStarted->OnStarted.RemoveAll(this);
    eventSo_ProducingFinished->OnFinished.RemoveAll(this);
    eventSo_ProducingCollected->OnCollected.RemoveAll(this);
    log->Info("Listener unsubscribed.");
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::OnStarted(const ResourceMakerProducingEventData& event) {
    // The finish time in the event is only logged; the schedule is taken from the slots
    // themselves.
    log->Info("Event Started → refresh all productions. slot='{}', finishUtc={}", event.SlotKey,
              RoundTripText(event.FinishTimeUtc));
    Refresh(event.SlotKey);
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::OnFinished(const ResourceMakerProducingEventData& event) {
    log->Info("Event Finished → refresh all productions. slot='{}'", event.SlotKey);
    Refresh(event.SlotKey);
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::OnCollected(const ResourceMakerProducingEventData& event) {
    log->Info("Event Collected → refresh all productions. slot='{}'", event.SlotKey);
    Refresh(event.SlotKey);
}

void GeneralManager_MobileNotif_ProductCompleted_Listener::Refresh(const std::string& slotKey) {
    // The key serves only to clear the slot's own old id. The refresh after it looks at every slot
    // in the scene, because one slot's change can move the moment when all are ready.
    scheduler->CancelLegacySlot(slotKey);
    productCompletedResync->RefreshSchedule();
}
