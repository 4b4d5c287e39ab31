/*
 * Runs the quest line: a big holds smalls in order, a small holds tasks, and a finished big opens
 * its side tasks and the bigs that follow. Checks from the game find live tasks and pass those
 * whose goal is met to CompleteTask; the player then claims, and the task is removed when its card
 * is gone. Removal drives the story on, as the last task to leave a small starts the next small or
 * ends the big. Live tasks and their contexts are separate lists that must change together, and
 * progress is saved after each step.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"

#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(SoCommand_PlayersTask, SharedAsset) {
    FIELDS(allPlayersTasks, playerResources_SO, allBase_So, allItem_So, soCommand_PlayerPrefs, EventSo_TaskStarted,
           EventSo_TaskCompleted, EventSo_TaskStateChanged, EventSo_BigStarted, EventSo_BigCompleted,
           eventSo_SmallCompleted);
}

Ref<TaskBunch_Small_So> ActiveBigContext::CurrentSmall() const {
    // Gives null when the index is past the end, as in a big without smalls.
    return currentSmallIndex < std::ssize(big->Bunches_Small) ? big->Bunches_Small[currentSmallIndex] : nullptr;
}

bool ActiveBigContext::HasNextSmall() const {
    return currentSmallIndex + 1 < std::ssize(big->Bunches_Small);
}

// ---- The quest line

void SoCommand_PlayersTask::BootQuestSystem(const Ref<TaskBunch_Big_So>& firstBig) {
    // Set before anything else, because IsSmallCompleted searches the graph from here.
    rootBig = firstBig;
    allPlayersTasks->AllTasks.clear();
    allPlayersTasks->AllSideTasks.clear();
    activeBigContexts.clear();
    activeTaskContexts.clear();

    RestoreGrantedItems();
    // Both branches end with the progression saved and the daily task set up; InitializeBig does
    // the two itself.
    if (TryRestoreProgression()) {
        SaveProgression();
        InitializeDaily();
    } else {
        InitializeBig(firstBig);
    }
    Booted.Raise();
}

void SoCommand_PlayersTask::InitializeBig(const Ref<TaskBunch_Big_So>& big) {
    const BigContext bigContext = AddBig(big);
    EventSo_BigStarted->Raise(big);
    ActivateCurrentSmall(bigContext);
    // After the tasks are live, so that the record holds them.
    SaveProgression();
    InitializeDaily();
}

// A small is completed when the graph holds it and no active big still has it ahead. With smalls
// A, B and C and the index at 1, A is completed, while B and C are not. Bigs that follow an active
// one count from their first small, so all of theirs are still ahead.
bool SoCommand_PlayersTask::IsSmallCompleted(const Ref<TaskBunch_Small_So>& small) const {
    const auto comesFrom = [&](const Ref<TaskBunch_Big_So>& first, int firstIndex) {
        return std::ranges::any_of(BigsFrom(first), [&](const Ref<TaskBunch_Big_So>& big) {
            const auto& smalls = big->Bunches_Small;
            return std::find(smalls.begin() + (big == first ? firstIndex : 0), smalls.end(), small) != smalls.end();
        });
    };
    const auto isAhead = [&](const BigContext& active) { return comesFrom(active->big, active->currentSmallIndex); };
    return comesFrom(rootBig, 0) && std::ranges::none_of(activeBigContexts, isAhead);
}

auto SoCommand_PlayersTask::AddBig(const Ref<TaskBunch_Big_So>& big) -> BigContext {
    // The context is shared: when CompleteSmall moves the index on, the contexts of its tasks see
    // the same one.
    return activeBigContexts.emplace_back(std::make_shared<ActiveBigContext>(ActiveBigContext{big}));
}

void SoCommand_PlayersTask::AddTask(const ActiveTaskContext& context) {
    allPlayersTasks->AddLive(context.task);
    // A context without a small marks a side task.
    if (!context.small)
        allPlayersTasks->AllSideTasks.push_back(context.task);
    activeTaskContexts.push_back(context);
}

void SoCommand_PlayersTask::StartTask(const ActiveTaskContext& context) {
    // The asset keeps its state between runs, so old steps or a claimed state must go before it is
    // live again.
    context.task->Reset();
    // Before the event, so that a listener finds the task in the live list.
    AddTask(context);
    EventSo_TaskStarted->Raise(context.task);
    context.task->TimeModule.StartTimer();
}

// Of this big alone: in another one's small, the tasks that are missing have been claimed.
void SoCommand_PlayersTask::ActivateCurrentSmall(const BigContext& bigContext) {
    const Ref<TaskBunch_Small_So> small = bigContext->CurrentSmall();
    if (!small)
        return;
    for (const Ref<BaseTask>& task : small->Tasks)
        if (task)
            StartTask({task, small, bigContext});
}

bool SoCommand_PlayersTask::HasTasksLeft(const BigContext& bigContext) const {
    return std::ranges::any_of(activeTaskContexts, [&](const ActiveTaskContext& context) {
        // Side tasks carry the context of their big too, but have no small and must not hold it
        // up.
        return context.small && context.bigContext == bigContext;
    });
}

void SoCommand_PlayersTask::LeaveBunch(const Ref<BaseTask>& task) {
    const auto found = std::ranges::find(activeTaskContexts, task, &ActiveTaskContext::task);
    // A task without a context belongs to no bunch, so its leaving moves nothing on.
    if (found == activeTaskContexts.end())
        return;
    // Taken out before the erase, which ends the entry, and erased before the test below, which
    // would otherwise count the leaving task itself.
    const ActiveTaskContext context = std::move(*found);
    activeTaskContexts.erase(found);
    if (context.small && !HasTasksLeft(context.bigContext))
        CompleteSmall(context.bigContext);
}

void SoCommand_PlayersTask::CompleteSmall(const BigContext& bigContext) {
    // Raised before the index moves, while CurrentSmall is still the one that was finished. With
    // three smalls, index 1 goes on to 2, and at index 2 the big is completed.
    eventSo_SmallCompleted->Raise(bigContext->CurrentSmall());
    if (!bigContext->HasNextSmall()) {
        CompleteBig(bigContext);
        return;
    }
    ++bigContext->currentSmallIndex;
    ActivateCurrentSmall(bigContext);
}

void SoCommand_PlayersTask::CompleteBig(const BigContext& bigContext) {
    const Ref<TaskBunch_Big_So> big = bigContext->big;
    EventSo_BigCompleted->Raise(big);
    // A side task that is already live is left alone, because StartTask would reset its progress.
    for (const Ref<BaseTask>& side : big->SideTasks)
        if (side && !allPlayersTasks->IsLive(side))
            StartTask({side, nullptr, bigContext});
    std::erase(activeBigContexts, bigContext);

    std::vector<BigContext> started;
    for (const Ref<TaskBunch_Big_So>& next : big->Bunches_Big_Next) {
        if (!next)
            continue;
        started.push_back(AddBig(next));
        EventSo_BigStarted->Raise(next);
    }
    // In a second pass, so that when the first new task starts, every following big is already
    // active and announced.
    for (const BigContext& next : started)
        ActivateCurrentSmall(next);
}

// ---- The checks

void SoCommand_PlayersTask::UpgradeBase() {
    for (const auto& task : allPlayersTasks->LiveOfKind<UpgradeBaseTask>()) {
        // Done even when the requirements are not met, so that the steps shown follow the bases.
        task->SyncProgressFromBases(allBase_So->AllExistingBases);
        if (task->AreRequirementsMet(allBase_So->AllExistingBases))
            CompleteTask(task);
    }
}

void SoCommand_PlayersTask::ApplyItem() {
    for (const auto& task : allPlayersTasks->LiveOfKind<ApplyItemTask>())
        if (std::ranges::any_of(allItem_So->AllPurchasedItems, [&](const auto& item) { return task->IsMetBy(item); }))
            CompleteTask(task);
}

void SoCommand_PlayersTask::EventTask() {
    const auto isOwned = [&](const Ref<ItemInventory_So>& item) {
        // Either the flag on the asset or the saved state is enough.
        return item->IsPurchased == 1 || soCommand_PlayerPrefs->Load_ItemPurchaseState(item) == 1;
    };
    for (const auto& task : allPlayersTasks->LiveOfKind<::EventTask>()) {
        // Expiry comes before the count, so an expired event is removed even if all its items are
        // owned. It has no card to wait for here.
        if (task->IsExpired()) {
            std::erase(allPlayersTasks->AllEventTasks, task);
            DestroyTaskHandler(nullptr, task, task->TaskType);
        } else if (!task->ItemInventories.empty()) {
            // With 3 items of which 2 are owned, the task shows 2 steps and stays open. An empty
            // list is kept out above, since 0 owned of 0 would complete it at once.
            task->NumberOFItems = static_cast<int>(std::ranges::count_if(task->ItemInventories, isOwned));
            task->ProgressModule.SetSteps(task->NumberOFItems);
            if (task->NumberOFItems == std::ssize(task->ItemInventories))
                CompleteTask(task);
        }
    }
}

void SoCommand_PlayersTask::FindsNewWord() {
    for (const auto& task : allPlayersTasks->LiveOfKind<FindWordsTask>())
        AddStep(task);
}

void SoCommand_PlayersTask::WonWordGame() {
    for (const auto& task : allPlayersTasks->LiveOfKind<PlayWordLevelsTask>())
        AddStep(task);
}

void SoCommand_PlayersTask::AddStep(const Ref<BaseTask>& task) {
    if (!task->ProgressModule.HasProgress)
        return;
    task->ProgressModule.AddStep();
    // CompleteTask saves by itself, so a step that falls short of the goal is saved here.
    if (task->ProgressModule.IsCompleted())
        CompleteTask(task);
    else
        SaveProgression();
}

void SoCommand_PlayersTask::ResourceAmountIncreased(const Ref<EnumSo_ResourceType>& resourceType, int amount) {
    if (amount <= 0)
        return;
    for (const auto& task : allPlayersTasks->LiveOfKind<CollectResourceTask>()) {
        // A completed task stays live until it is claimed and removed, and must not go on
        // counting.
        if (task->State != TaskState::InProgress || task->resourceTypeAndAmount.enumSo_ResourceType != resourceType)
            continue;
        if (task->RegisterProduced(amount))
            CompleteTask(task);
        else
            SaveProgression();
    }
}

// Runs the checks that can be answered by looking at the present state. Words, won games and
// gained resources are counted as they happen, so running those here would add steps that nobody
// earned.
void SoCommand_PlayersTask::ProcessingAllTasks() {
    UpgradeBase();
    ApplyItem();
    EventTask();
    InitializeDaily();
}

// ---- Completing, claiming and removing

void SoCommand_PlayersTask::CompleteTask(const Ref<BaseTask>& task) {
    // Makes repeated checks harmless: a task that is already completed or claimed raises no second
    // event.
    if (task->State != TaskState::InProgress || !allPlayersTasks->IsLive(task))
        return;
    // Set before the events, so that listeners read the new state and a nested call returns at
    // once.
    task->State = TaskState::Completed;
    RaiseTaskCompleted(task);
    SaveProgression();
}

void SoCommand_PlayersTask::RaiseTaskCompleted(const Ref<BaseTask>& task) {
    EventSo_TaskCompleted->Raise(task);
    EventSo_TaskStateChanged->Raise(task);
}

bool SoCommand_PlayersTask::ClaimReward(const Ref<BaseTask>& task, const Ref<GameObject>& taskCard) {
    // The claimed state is tested by itself because CompleteWhen answers yes for it too.
    // IsCompleted comes last, as it may change the state of the task it is asked about.
    if (!allPlayersTasks->IsLive(task) || task->State == TaskState::RewardClaimed || !task->IsCompleted())
        return false;
    task->ClaimReward(*playerResources_SO);
    SaveProgression();
    // Not awaited: the caller gets its answer at once, while the claimed task stays live until its
    // card has gone.
    RemoveOnceCardIsGone(task, taskCard);
    return true;
}

// The references are taken by value, because the coroutine outlives the call that started it.
Task<> SoCommand_PlayersTask::RemoveOnceCardIsGone(Ref<BaseTask> task, Ref<GameObject> taskCard) {
    // Waits at least one frame, even without a card.
    do
        co_await NextFrame();
    while (taskCard && taskCard->IsActiveInHierarchy());
    // The task may have been removed and reset during the wait; then there is nothing left to do.
    if (task->State == TaskState::RewardClaimed)
        DestroyTaskHandler(taskCard, task, task->TaskType);
}

void SoCommand_PlayersTask::DestroyTaskHandler(const Ref<GameObject>& taskCard, const Ref<BaseTask>& baseTask,
                                               E_TaskType taskType) {
    // This can complete the small and start further tasks, so it comes before the save below,
    // which then records where the story has moved on to.
    LeaveBunch(baseTask);
    std::erase(allPlayersTasks->AllTasks, baseTask);
    std::erase(allPlayersTasks->AllSideTasks, baseTask);
    if (taskType == E_TaskType::Daily) {
        // Another daily task may have taken the place by now, and that one must stay.
        if (allPlayersTasks->ActiveDaily == baseTask)
            allPlayersTasks->ActiveDaily = nullptr;
        ClearSavedActiveDaily();
    }
    // Back to in progress, which also keeps a RemoveOnceCardIsGone that is still waiting from
    // removing the task again.
    baseTask->Reset();
    SaveProgression();
    TaskDestroyed.Raise();
    EventSo_TaskStateChanged->Raise(baseTask);
    Destroy(taskCard);
}
