/*
 * Links production events to the resync component beside it. Listening is explicit: nothing is
 * heard before Begin, and disabling the component ends it.
 */
#pragma once

#include "Engine/Prelude.h"

class EventSo_RsourcemakerProducingCollected;
class EventSo_RsourcemakerProducingFinished;
class EventSo_RsourcemakerProducingStarted;
class GeneralManager_MobileNotif_Log;
class GeneralManager_MobileNotif_ProductCompleted_Resync;
class GeneralManager_MobileNotif_ProductCompleted_Scheduler;
struct ResourceMakerProducingEventData;

// Has the production notice worked out anew whenever a unit is started, finished or collected.
class GeneralManager_MobileNotif_ProductCompleted_Listener : public Component {
public:
    // Begin subscribes to all three without null checks, so they must be assigned before it is
    // called.
    Ref<EventSo_RsourcemakerProducingStarted> eventSo_ProducingStarted;
    Ref<EventSo_RsourcemakerProducingFinished> eventSo_ProducingFinished;
    Ref<EventSo_RsourcemakerProducingCollected> eventSo_ProducingCollected;

    void Begin();
    void StopListening();

protected:
    void OnCreated() override;
    // Takes the handlers off the event objects, so that they do not call into a disabled
    // component.
    void OnDisabled() override { StopListening(); }

private:
    void OnStarted(const ResourceMakerProducingEventData& event);
    void OnFinished(const ResourceMakerProducingEventData& event);
    void OnCollected(const ResourceMakerProducingEventData& event);
    // The common end of the three handlers.
    void Refresh(const std::string& slotKey);

    Ref<GeneralManager_MobileNotif_ProductCompleted_Resync> productCompletedResync;
    Ref<GeneralManager_MobileNotif_ProductCompleted_Scheduler> scheduler;
    Ref<GeneralManager_MobileNotif_Log> log;
    // True between Begin and StopListening; it keeps the handlers from being added twice.
    bool isListening = false;
};
