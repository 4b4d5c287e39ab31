#pragma once

#include "Engine/Prelude.h"
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

class BaseTask;
class CircleMain_LetterBox;
class DialougeSettings_BaseClass;
class EnumSo_DockMenu;
class ItemInventory_DataContainer;
class Item_DataContainer;
class TaskBunch_Big_So;
class TaskBunch_Small_So;
struct Car;

// How one part of the game tells the others what happened. A raise runs every handler before it returns; nothing is
// queued or kept. Each channel gives the handler list the name of its event:
//
//     Listen(baseUpgraded_EventSo->OnBaseUpgraded, &Self::Refresh);
template <class... Payload>
class Channel : public SharedAsset {
public:
    using Handlers = Event<Payload...>;

    void Raise(const Payload&... payload) { handlers.Raise(payload...); }

protected:
    Handlers handlers;
};

// One that remembers which object raised it last.
template <class... Payload>
class SignedChannel : public Channel<Payload...> {
public:
    Ref<GameObject> invoker;

protected:
    void RaiseFrom(GameObject& raiser, const Payload&... payload) {
        invoker = &raiser;
        this->Raise(payload...);
    }
};

// ---- Scenes

// The scene's key, as its loading screen goes.
class EventSo_SceneLoaded : public Channel<std::string> {
public:
    Handlers& OnSceneLoaded = handlers;
};

// ---- Bases and items

class BaseSelected_EventSo : public SignedChannel<Ref<Base_DataContainer>> {
public:
    Handlers& OnEvent_BaseSelected = handlers;
    void Raise_BaseSelected(const Ref<Base_DataContainer>& base, GameObject& raiser) { RaiseFrom(raiser, base); }
};

// The new level.
class BaseUpgraded_EventSo : public Channel<Ref<Base_DataContainer>> {
public:
    Handlers& OnBaseUpgraded = handlers;
};

class ItemSelected_EventSo : public Channel<Ref<Item_DataContainer>> {
public:
    Handlers& OnSelected = handlers;
    void Rise(const Ref<Item_DataContainer>& item) { Raise(item); }
};

class ItemPurchased_EventSo : public Channel<Ref<Item_DataContainer>> {
public:
    Handlers& OnItemPurchased = handlers;
};

class ItemApplied_EventSo : public Channel<Ref<Item_DataContainer>> {
public:
    Handlers& OnApplied = handlers;
};

class ItemCollectionSelected_EventSo : public Channel<Ref<ItemInventory_DataContainer>> {
public:
    Handlers& OnSelected = handlers;
};

class ItemCollectionPurchased_EventSo : public Channel<Ref<ItemInventory_DataContainer>> {
public:
    Handlers& OnPurchased = handlers;
};

class ItemCollectionApplied_EventSo : public Channel<Ref<ItemInventory_DataContainer>> {
public:
    Handlers& OnApplied = handlers;
};

// ---- Production

class EventSo_RsourcemakerProducingStarted : public Channel<ResourceMakerProducingEventData> {
public:
    Handlers& OnStarted = handlers;
};

class EventSo_RsourcemakerProducingFinished : public Channel<ResourceMakerProducingEventData> {
public:
    Handlers& OnFinished = handlers;
};

class EventSo_RsourcemakerProducingCollected : public Channel<ResourceMakerProducingEventData> {
public:
    Handlers& OnCollected = handlers;
};

class SkipProducingResource_EventSo : public Channel<Ref<EnumSo_ResourceType>> {
public:
    Handlers& OnSkip = handlers;
    void Raise(const Ref<EnumSo_ResourceType>& kind);
};

class GarageCarSelected_EventSo : public Channel<Ref<Car>> {
public:
    Handlers& OnCarSelected = handlers;
};

// ---- The village's interface

class DockMenuOpenRequested_EventSo : public Channel<Ref<EnumSo_DockMenu>> {
public:
    Handlers& OnOpenRequested = handlers;
    // Calls nobody without a page.
    void Raise(const Ref<EnumSo_DockMenu>& page);
};

class DockMenuCloseRequested_EventSo : public Channel<> {
public:
    Handlers& OnCloseRequested = handlers;
};

// The alert's panel.
class NoEnoughAlertOpened_EventSo : public Channel<Ref<GameObject>> {
public:
    Handlers& OnOpened = handlers;
};

class UpgradePanelOpened_EventSo : public Channel<Ref<Base_DataContainer>> {
public:
    Handlers& OnOpened = handlers;
};

// ---- Tasks

class EventSo_BigStarted : public Channel<Ref<TaskBunch_Big_So>> {
public:
    Handlers& OnStarted = handlers;
};

class EventSo_BigCompleted : public Channel<Ref<TaskBunch_Big_So>> {
public:
    Handlers& OnCompleted = handlers;
};

class EventSo_SmallCompleted : public Channel<Ref<TaskBunch_Small_So>> {
public:
    Handlers& OnCompleted = handlers;
    void Raise(const Ref<TaskBunch_Small_So>& bunch);
};

class EventSo_TaskStarted : public Channel<Ref<BaseTask>> {
public:
    Handlers& OnStarted = handlers;
};

class EventSo_TaskStateChanged : public Channel<Ref<BaseTask>> {
public:
    Handlers& OnStateChanged = handlers;
};

class EventSo_TaskCompleted : public Channel<Ref<BaseTask>> {
public:
    Handlers& OnCompleted = handlers;
};

class RewardOfTaskCollected_EventSo : public Channel<Ref<BaseTask>> {
public:
    Handlers& OnTaskCollected = handlers;
};

// ---- Dialogue and tutorial

class DialogueReadyToShow_EventSo : public Channel<Ref<DialougeSettings_BaseClass>> {
public:
    Handlers& OnReadyToShow = handlers;
};

class DialogueStarted_EventSo : public Channel<Ref<DialougeSettings_BaseClass>> {
public:
    Handlers& OnDialougeStarted = handlers;
};

class DialogueFinished_EventSo : public SignedChannel<> {
public:
    Handlers& Onfinished = handlers;
    void Rise(GameObject& raiser) { RaiseFrom(raiser); }
};

class TutorialStepCompleted_EventSo : public Channel<int, int> {
public:
    Handlers& OnCompleted = handlers;
    void Raise(int stepIndex, int stepCount);
};

// ---- The word game

class EventSo_WordGameLevelChanged : public Channel<> {
public:
    Handlers& OnLevelChaned = handlers;
};

class Event_OnLetterBoxClickedDown : public Channel<Ref<CircleMain_LetterBox>> {
public:
    Handlers& OnLetterBoxClickedDown = handlers;
    void InvokeEvent(const Ref<CircleMain_LetterBox>& letter) { Raise(letter); }
};

// The index of the letter taken off the end of the selection, which is the selection's new length.
class EventSo_CancelLetterSelection : public SignedChannel<int> {
public:
    Handlers& OnCancelLetterSelection = handlers;
    void Invoke(GameObject& raiser, int index) { RaiseFrom(raiser, index); }
};

class Event_OnMainCircleClickedUp : public Channel<std::string> {
public:
    Handlers& OnMainCircleClickedUp = handlers;
    void InvokeEvent(const std::string& letters) { Raise(letters); }
};

// The word, and the two counts of SelectedWordCorrectness.
class EventSo_NewWordFound : public Channel<std::string, int, int> {
public:
    Handlers& OnNewWordFound = handlers;
};

class EventSo_NewExtraWordFound : public Channel<std::string> {
public:
    Handlers& OnExtraWordFound = handlers;
    void Invoke(const std::string& word) { Raise(word); }
};

class EventSo_WonWordGame : public Channel<int> {
public:
    Handlers& OnWonWordGame = handlers;
    void InvokeEvent(int level) { Raise(level); }
};

// The level's number, the seconds played, whether it was won, its number of extra words and the share of them found.
class EventSo_ClosedWordGame : public Channel<int, float, bool, int, float> {
public:
    Handlers& OnClosed = handlers;
};
