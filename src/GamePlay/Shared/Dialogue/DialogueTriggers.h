/*
 * Turns game events into queued dialogues. A concrete trigger picks its channel in OnEnabled and
 * passes it to ListenTo, which binds Hear. Hear stores the payload and runs the callback list; the
 * PlaySequence calls listed there compare their dialogue with the stored payload and hand the
 * matches to the dialogue manager. The concrete classes differ in channel, payload type and
 * dialogue type, while the path from event to queue is shared.
 */
#pragma once

#include "DataAssets/BaseBuilding/Dialogue/DialogueSettings.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "GamePlay/Shared/Dialogue/GeneralManager_DialogueSystem.h"

class WordGameLevel_So;

// Hears one channel, and queues those of its dialogues that are about what it heard. Content lists them as calls:
//
//     vantorEvent: [self.PlaySequence: Dialogue_Mosque2, self.PlaySequence: Dialogue_Bridge1]
template <class Setting, class Payload>
class DialogueTrigger : public Component {
public:
    Ref<GeneralManager_DialogueSystem> generalManager_DialogueSystem;
    // Runs in full for each payload heard; the choice between dialogues falls in PlaySequence.
    Callbacks vantorEvent;

    // Meant to be called from the list while Hear runs. At another time it tests against the last
    // payload heard, or the initial value if there was none.
    void PlaySequence(const Ref<Setting>& dialogue) {
        if (dialogue->IsAbout(heard))
            generalManager_DialogueSystem->StartDialogue(dialogue);
    }

protected:
    // The event's payload type must be the template's, so a channel of another kind does not
    // compile.
    void ListenTo(Event<Payload>& event) { Listen(event, &DialogueTrigger::Hear); }
    void Hear(const Payload& payload) {
        // Stored before the callbacks run, since they pass a dialogue but no payload.
        heard = payload;
        vantorEvent.Invoke();
    }

private:
    Payload heard{};
};

using BigDialogueTrigger = DialogueTrigger<DialogueSetting_Big_So, Ref<TaskBunch_Big_So>>;
using TaskDialogueTrigger = DialogueTrigger<DialogueSetting_Task_So, Ref<BaseTask>>;

class Dialogue_Functions_ItemPurchase
    : public DialogueTrigger<DialogueSetting_ItemPurchased_So, Ref<Item_DataContainer>> {
public:
    Ref<ItemPurchased_EventSo> itemPurchased_EventSo;

protected:
    void OnEnabled() override { ListenTo(itemPurchased_EventSo->OnItemPurchased); }
};

class Dialogue_Functions_UpgradeBase : public DialogueTrigger<DialogueSetting_UpgradeBase_So, Ref<Base_DataContainer>> {
public:
    Ref<BaseUpgraded_EventSo> upgradeBase_EventSo;

protected:
    void OnEnabled() override { ListenTo(upgradeBase_EventSo->OnBaseUpgraded); }
};

// Matches on a plain number: a payload of 3 queues the listed dialogues whose IsAbout(3) holds.
class Dialogue_Functions_WordGame : public DialogueTrigger<DialogueSetting_WordGameLevel_So, int> {
public:
    Ref<EventSo_WordGameLevelChanged> eventSo_WordGameLevelChanged;
    Ref<WordGameLevel_So> wordGameLevel_So;

protected:
    void OnEnabled() override;
};

class Dialogue_Functions_BigCompleted : public BigDialogueTrigger {
public:
    Ref<EventSo_BigCompleted> eventSo_BigCompleted;

protected:
    void OnEnabled() override { ListenTo(eventSo_BigCompleted->OnCompleted); }
};

class Dialogue_Functions_BigStarted : public BigDialogueTrigger {
public:
    Ref<EventSo_BigStarted> eventSo_BigStarted;

protected:
    void OnEnabled() override { ListenTo(eventSo_BigStarted->OnStarted); }
};

// The three task triggers take the same dialogue type, so the list a dialogue stands in decides
// its moment, be it start, completion or collection.
class Dialogue_Functions_TaskCollected : public TaskDialogueTrigger {
public:
    Ref<RewardOfTaskCollected_EventSo> rewardOfTaskCollected;

protected:
    void OnEnabled() override { ListenTo(rewardOfTaskCollected->OnTaskCollected); }
};

class Dialogue_Functions_TaskCompleted : public TaskDialogueTrigger {
public:
    Ref<EventSo_TaskCompleted> eventSo_TaskCompleted;

protected:
    void OnEnabled() override { ListenTo(eventSo_TaskCompleted->OnCompleted); }
};

class Dialogue_Functions_TaskStarted : public TaskDialogueTrigger {
public:
    Ref<EventSo_TaskStarted> eventSo_TaskStarted;

protected:
    void OnEnabled() override { ListenTo(eventSo_TaskStarted->OnStarted); }
};
