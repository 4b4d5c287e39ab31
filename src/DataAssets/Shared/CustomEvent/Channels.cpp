/*
 * Describes the event channels and defines those raises that do more than pass their payload on.
 * Each Raise defined here hides the inherited one of the same name and reaches it as
 * Channel::Raise. Neither is virtual, so a call through a reference to the base class skips the
 * added check or log line. Handlers run inside Channel::Raise, and whatever follows it happens
 * once they have returned.
 */
#include "DataAssets/Shared/CustomEvent/Channels.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(EventSo_SceneLoaded, SharedAsset) {}
DESCRIBE(BaseSelected_EventSo, SharedAsset) {}
DESCRIBE(BaseUpgraded_EventSo, SharedAsset) {}
DESCRIBE(ItemSelected_EventSo, SharedAsset) {}
DESCRIBE(ItemPurchased_EventSo, SharedAsset) {}
DESCRIBE(ItemApplied_EventSo, SharedAsset) {}
DESCRIBE(ItemCollectionSelected_EventSo, SharedAsset) {}
DESCRIBE(ItemCollectionPurchased_EventSo, SharedAsset) {}
DESCRIBE(ItemCollectionApplied_EventSo, SharedAsset) {}
DESCRIBE(EventSo_RsourcemakerProducingStarted, SharedAsset) {}
DESCRIBE(EventSo_RsourcemakerProducingFinished, SharedAsset) {}
DESCRIBE(EventSo_RsourcemakerProducingCollected, SharedAsset) {}
DESCRIBE(SkipProducingResource_EventSo, SharedAsset) {}
DESCRIBE(GarageCarSelected_EventSo, SharedAsset) {}
DESCRIBE(DockMenuOpenRequested_EventSo, SharedAsset) {
    // Within this class the name Raise means the version below, which ignores an empty page, and
    // not the inherited one.
    OPERATIONS(Raise);
}
DESCRIBE(DockMenuCloseRequested_EventSo, SharedAsset) {
    OPERATIONS(Raise);
}
DESCRIBE(NoEnoughAlertOpened_EventSo, SharedAsset) {}
DESCRIBE(UpgradePanelOpened_EventSo, SharedAsset) {}
DESCRIBE(EventSo_BigStarted, SharedAsset) {}
DESCRIBE(EventSo_BigCompleted, SharedAsset) {}
DESCRIBE(EventSo_SmallCompleted, SharedAsset) {}
DESCRIBE(EventSo_TaskStarted, SharedAsset) {}
DESCRIBE(EventSo_TaskStateChanged, SharedAsset) {}
DESCRIBE(EventSo_TaskCompleted, SharedAsset) {}
DESCRIBE(RewardOfTaskCollected_EventSo, SharedAsset) {}
DESCRIBE(DialogueReadyToShow_EventSo, SharedAsset) {}
DESCRIBE(DialogueStarted_EventSo, SharedAsset) {}
DESCRIBE(DialogueFinished_EventSo, SharedAsset) {}
DESCRIBE(TutorialStepCompleted_EventSo, SharedAsset) {}
DESCRIBE(EventSo_WordGameLevelChanged, SharedAsset) {}
DESCRIBE(Event_OnLetterBoxClickedDown, SharedAsset) {}
DESCRIBE(EventSo_CancelLetterSelection, SharedAsset) {}
DESCRIBE(Event_OnMainCircleClickedUp, SharedAsset) {}
DESCRIBE(EventSo_NewWordFound, SharedAsset) {}
DESCRIBE(EventSo_NewExtraWordFound, SharedAsset) {}
DESCRIBE(EventSo_WonWordGame, SharedAsset) {}
DESCRIBE(EventSo_ClosedWordGame, SharedAsset) {}

void SkipProducingResource_EventSo::Raise(const Ref<EnumSo_ResourceType>& kind) {
    Channel::Raise(kind);
    // Logged after the handlers, so their own log lines come first. An empty kind is still raised
    // and is logged with an empty name.
    Log::Info("[EventRised] ResourceType:{}", NameOf(kind));
}

void DockMenuOpenRequested_EventSo::Raise(const Ref<EnumSo_DockMenu>& page) {
    // Handlers reached through this method can count on having a page.
    if (page)
        Channel::Raise(page);
}

void EventSo_SmallCompleted::Raise(const Ref<TaskBunch_Small_So>& bunch) {
    Channel::Raise(bunch);
    // The bunch must not be empty, because its name is read here after the handlers have run.
    Log::Info("{}", bunch.As<Asset>()->name);
}

void TutorialStepCompleted_EventSo::Raise(int stepIndex, int stepCount) {
    Channel::Raise(stepIndex, stepCount);
    Log::Info("Raise");
}
