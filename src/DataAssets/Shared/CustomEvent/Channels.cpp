#include "DataAssets/Shared/CustomEvent/Channels.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(EventSo_SceneLoaded, Asset) {}
DESCRIBE(BaseSelected_EventSo, Asset) {}
DESCRIBE(BaseUpgraded_EventSo, Asset) {}
DESCRIBE(ItemSelected_EventSo, Asset) {}
DESCRIBE(ItemPurchased_EventSo, Asset) {}
DESCRIBE(ItemApplied_EventSo, Asset) {}
DESCRIBE(ItemCollectionSelected_EventSo, Asset) {}
DESCRIBE(ItemCollectionPurchased_EventSo, Asset) {}
DESCRIBE(ItemCollectionApplied_EventSo, Asset) {}
DESCRIBE(EventSo_RsourcemakerProducingStarted, Asset) {}
DESCRIBE(EventSo_RsourcemakerProducingFinished, Asset) {}
DESCRIBE(EventSo_RsourcemakerProducingCollected, Asset) {}
DESCRIBE(SkipProducingResource_EventSo, Asset) {}
DESCRIBE(GarageCarSelected_EventSo, Asset) {}
DESCRIBE(DockMenuOpenRequested_EventSo, Asset) {}
DESCRIBE(DockMenuCloseRequested_EventSo, Asset) {}
DESCRIBE(NoEnoughAlertOpened_EventSo, Asset) {}
DESCRIBE(UpgradePanelOpened_EventSo, Asset) {}
DESCRIBE(EventSo_BigStarted, Asset) {}
DESCRIBE(EventSo_BigCompleted, Asset) {}
DESCRIBE(EventSo_SmallCompleted, Asset) {}
DESCRIBE(EventSo_TaskStarted, Asset) {}
DESCRIBE(EventSo_TaskStateChanged, Asset) {}
DESCRIBE(EventSo_TaskCompleted, Asset) {}
DESCRIBE(RewardOfTaskCollected_EventSo, Asset) {}
DESCRIBE(DialogueReadyToShow_EventSo, Asset) {}
DESCRIBE(DialogueStarted_EventSo, Asset) {}
DESCRIBE(DialogueFinished_EventSo, Asset) {}
DESCRIBE(TutorialStepCompleted_EventSo, Asset) {}
DESCRIBE(EventSo_WordGameLevelChanged, Asset) {}
DESCRIBE(Event_OnLetterBoxClickedDown, Asset) {}
DESCRIBE(EventSo_CancelLetterSelection, Asset) {}
DESCRIBE(Event_OnMainCircleClickedUp, Asset) {}
DESCRIBE(EventSo_NewWordFound, Asset) {}
DESCRIBE(EventSo_NewExtraWordFound, Asset) {}
DESCRIBE(EventSo_WonWordGame, Asset) {}
DESCRIBE(EventSo_ClosedWordGame, Asset) {}

void SkipProducingResource_EventSo::Raise(const Ref<EnumSo_ResourceType>& kind) {
    Channel::Raise(kind);
    Log::Info("[EventRised] ResourceType:{}", NameOf(kind));
}

void DockMenuOpenRequested_EventSo::Raise(const Ref<EnumSo_DockMenu>& page) {
    if (page)
        Channel::Raise(page);
}

void EventSo_SmallCompleted::Raise(const Ref<TaskBunch_Small_So>& bunch) {
    Channel::Raise(bunch);
    Log::Info("{}", bunch.As<Asset>()->name);
}

void TutorialStepCompleted_EventSo::Raise(int stepIndex, int stepCount) {
    Channel::Raise(stepIndex, stepCount);
    Log::Info("Raise");
}
