/*
 * Registers the dialogue triggers through one macro, which gives them the same shared fields and
 * the operation PlaySequence beside the fields of their own. The word game's trigger also gets its
 * listener here, which passes the current level to Hear.
 */
#include "GamePlay/Shared/Dialogue/DialogueTriggers.h"

#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"

// The extra arguments are the type's own fields. At least one is needed, since the comma before
// them is always written.
#define DESCRIBE_TRIGGER(Type, ...)                                                                                    \
    DESCRIBE(Type, Component) {                                                                                        \
        FIELDS(generalManager_DialogueSystem, vantorEvent, __VA_ARGS__);                                               \
        OPERATIONS(PlaySequence);                                                                                      \
    }

// A field added to one of these types has to be named in its line as well, as the word game's
// trigger does with its two.
DESCRIBE_TRIGGER(Dialogue_Functions_ItemPurchase, itemPurchased_EventSo)
DESCRIBE_TRIGGER(Dialogue_Functions_UpgradeBase, upgradeBase_EventSo)
DESCRIBE_TRIGGER(Dialogue_Functions_WordGame, eventSo_WordGameLevelChanged, wordGameLevel_So)
DESCRIBE_TRIGGER(Dialogue_Functions_BigCompleted, eventSo_BigCompleted)
DESCRIBE_TRIGGER(Dialogue_Functions_BigStarted, eventSo_BigStarted)
DESCRIBE_TRIGGER(Dialogue_Functions_TaskCollected, rewardOfTaskCollected)
DESCRIBE_TRIGGER(Dialogue_Functions_TaskCompleted, eventSo_TaskCompleted)
DESCRIBE_TRIGGER(Dialogue_Functions_TaskStarted, eventSo_TaskStarted)

void Dialogue_Functions_WordGame::OnEnabled() {
    // The level is read when the event fires, not when the listener is added, so Hear gets the
    // value that holds at that moment.
    Listen(eventSo_WordGameLevelChanged->OnLevelChaned, [this] { Hear(wordGameLevel_So->GetLevel()); });
}
