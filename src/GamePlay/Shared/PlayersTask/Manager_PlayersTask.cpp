/*
 * Passes game events on to the quest command object. OnEnabled subscribes, OnFirstFrame boots the
 * quest system and runs two checks, and pausing or quitting saves the progress. The component
 * keeps no task state of its own.
 */
#include "GamePlay/Shared/PlayersTask/Manager_PlayersTask.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Manager_PlayersTask, Component) {
    FIELDS(soCommand_PlayersTask, playerResources_SO, eventSo_NewWordFound, eventSo_WonWordGame, itemPurchased_EventSo,
           baseUpgraded_EventSo, itemCollectionPurchased_EventSo, firstBig);
}

void Manager_PlayersTask::OnEnabled() {
    // The handlers below capture this copy of the reference by value, so they do not depend on
    // this component's field.
    const Ref<SoCommand_PlayersTask> quests = soCommand_PlayersTask;
    Listen(eventSo_NewWordFound->OnNewWordFound, [quests] { quests->FindsNewWord(); });
    Listen(eventSo_WonWordGame->OnWonWordGame, [quests] { quests->WonWordGame(); });
    Listen(itemPurchased_EventSo->OnItemPurchased, [quests] { quests->ApplyItem(); });
    Listen(playerResources_SO->AmountIncreased, [quests](const Ref<EnumSo_ResourceType>& kind, int amount) {
        // Passes on the kind as well as the amount, so the quest side can tell resources apart.
        quests->ResourceAmountIncreased(kind, amount);
    });
    Listen(baseUpgraded_EventSo->OnBaseUpgraded, &Manager_PlayersTask::OnBaseUpgraded);
    Listen(itemCollectionPurchased_EventSo->OnPurchased, &Manager_PlayersTask::OnItemCollectionPurchased);
}

void Manager_PlayersTask::OnFirstFrame() {
    // Must come first, as the next two calls work on the booted quests. They are the same calls
    // that a base upgrade and a collection purchase make, run once here without waiting for an
    // event.
    soCommand_PlayersTask->BootQuestSystem(firstBig);
    soCommand_PlayersTask->UpgradeBase();
    soCommand_PlayersTask->EventTask();
}

void Manager_PlayersTask::OnPaused(bool paused) {
    // A mobile system may end a paused app without a quit call, so progress is saved here as well
    // as in OnQuit.
    if (paused)
        soCommand_PlayersTask->SaveProgression();
}

void Manager_PlayersTask::OnQuit() {
    soCommand_PlayersTask->SaveProgression();
}

void Manager_PlayersTask::OnBaseUpgraded() {
    soCommand_PlayersTask->UpgradeBase();
}

void Manager_PlayersTask::OnItemCollectionPurchased() {
    soCommand_PlayersTask->EventTask();
}
