/*
 * Turns the live quest line into a save record and back. SaveProgression writes one entry per
 * active big, with the tasks of its current small, and one per unclaimed side task.
 * TryRestoreProgression looks the saved names up in the graph that starts at rootBig, rebuilds the
 * contexts through AddBig and AddTask, and then ends smalls that have no tasks left. Names are the
 * only link between record and assets, so rootBig must be set before either direction runs.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_ProgressionPersistence.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"

using Persistence = PlayersTask_ProgressionPersistence;

namespace {

// A claimed task would also come out as 0, so callers first filter with IsUnclaimed.
int SavedState(const BaseTask& task) {
    return task.State == TaskState::Completed ? 1 : 0;
}

// A task that has been paid counts as gone, though its card may still be leaving.
bool IsUnclaimed(const ActiveTaskContext& context) {
    return context.task->State != TaskState::RewardClaimed;
}

// The last of that name, or null.
const ActiveTaskStateSaveEntry* FindState(const ActiveBigSaveEntry& entry, const std::string& taskName) {
    const ActiveTaskStateSaveEntry* found = nullptr;
    for (const ActiveTaskStateSaveEntry& state : entry.activeMainStates)
        if (state.taskName == taskName)
            found = &state;
    return found;
}

} // namespace

void SoCommand_PlayersTask::SaveProgression() {
    if (!rootBig)
        return;
    PlayersTaskProgressionSaveData record;
    for (const BigContext& bigContext : activeBigContexts)
        record.activeBigs.push_back(EntryOf(bigContext));
    for (const ActiveTaskContext& context : activeTaskContexts) {
        const BaseTask& task = *context.task;
        // Tasks that belong to a small are left to EntryOf.
        if (!context.small && task.TaskType == E_TaskType::Side && IsUnclaimed(context))
            record.activeSides.push_back(
                {task.name, context.bigContext->big->name, SavedState(task), task.StepsToSave()});
    }
    Persistence::Save(record);
    SaveDailyProgress();
}

ActiveBigSaveEntry SoCommand_PlayersTask::EntryOf(const BigContext& bigContext) const {
    ActiveBigSaveEntry entry;
    entry.bigName = bigContext->big->name;
    entry.currentSmallIndex = bigContext->currentSmallIndex;
    const Ref<TaskBunch_Small_So> small = bigContext->CurrentSmall();
    if (!small)
        return entry;
    for (const Ref<BaseTask>& task : small->Tasks) {
        // The big is compared as well as the task, so a task running under another big does not
        // count as active here. With tasks A and B in the small and A already paid, the entry
        // lists A as claimed and holds a state for B.
        const bool isActive = std::ranges::any_of(activeTaskContexts, [&](const ActiveTaskContext& context) {
            return context.task == task && context.bigContext == bigContext && IsUnclaimed(context);
        });
        if (isActive)
            entry.activeMainStates.push_back({task->name, SavedState(*task), task->StepsToSave()});
        else if (task)
            entry.claimedMainTaskIds.push_back(task->name);
    }
    return entry;
}

bool SoCommand_PlayersTask::TryRestoreProgression() {
    const auto record = Persistence::TryLoad();
    // Without a record, true means that the quest line has been played to its end, and false that
    // there is nothing to continue.
    if (!record)
        return Persistence::IsQuestLineFinished();
    for (const ActiveBigSaveEntry& entry : record->activeBigs)
        RestoreBig(entry);
    for (const ActiveSideSaveEntry& entry : record->activeSides)
        RestoreSide(entry);
    // Saved names that no longer resolve add nothing. If none of them does, the result is the same
    // as for a missing save.
    if (activeBigContexts.empty() && activeTaskContexts.empty())
        return false;

    // The game may have closed between a small's last claim and the removal that would have ended it. It ends now, as
    // it would have then, with every announcement: story hangs on them.
    const auto isStuck = [&](const BigContext& bigContext) {
        // The first test stops the loop once the big has left the active list, the second once it
        // is past its last small.
        return std::ranges::count(activeBigContexts, bigContext) > 0 && bigContext->CurrentSmall() &&
               !HasTasksLeft(bigContext);
    };
    // Walks a copy, because CompleteSmall can change activeBigContexts. The inner loop repeats
    // because the next small may have no tasks left either.
    for (const BigContext& bigContext : std::vector(activeBigContexts))
        while (isStuck(bigContext))
            CompleteSmall(bigContext);
    return true;
}

void SoCommand_PlayersTask::RestoreBig(const ActiveBigSaveEntry& entry) {
    if (entry.bigName.empty())
        return;
    const Ref<TaskBunch_Big_So> big = Persistence::FindBigInGraph(rootBig, entry.bigName);
    if (!big) {
        Log::Warning("[PlayersTask] Saved Big '{}' not found in graph from '{}'.", entry.bigName, rootBig->name);
        return;
    }
    // A big named twice in the record is restored once, from its first entry.
    if (std::ranges::any_of(activeBigContexts, [&](const BigContext& active) { return active->big == big; }))
        return;

    const BigContext bigContext = AddBig(big);
    // Holds the saved index within the present list: with three smalls a saved 5 becomes 2, and a
    // negative one becomes 0. The max keeps the upper bound at 0 for a big without smalls, since
    // clamp needs its bounds in order.
    const int lastSmall = std::max(static_cast<int>(big->Bunches_Small.size()) - 1, 0);
    bigContext->currentSmallIndex = std::clamp(entry.currentSmallIndex, 0, lastSmall);
    RestoreCurrentSmall(bigContext, entry);
}

void SoCommand_PlayersTask::RestoreCurrentSmall(const BigContext& bigContext, const ActiveBigSaveEntry& entry) {
    const Ref<TaskBunch_Small_So> small = bigContext->CurrentSmall();
    if (!small)
        return;
    for (const Ref<BaseTask>& task : small->Tasks) {
        if (!task || std::ranges::count(entry.claimedMainTaskIds, task->name) > 0)
            continue;
        // A task in neither list, such as one added to the small after the save, begins afresh.
        if (const ActiveTaskStateSaveEntry* saved = FindState(entry, task->name))
            task->RestoreState(saved->state == 1, saved->completedSteps);
        else
            task->Reset();
        AddTask({task, small, bigContext});
        task->TimeModule.StartTimer();
    }
}

void SoCommand_PlayersTask::RestoreSide(const ActiveSideSaveEntry& entry) {
    if (entry.taskName.empty())
        return;
    const auto [task, owner] = Persistence::FindSideTaskInGraph(rootBig, entry.taskName);
    if (!task) {
        Log::Warning("[PlayersTask] Saved Side '{}' not found in Big graph.", entry.taskName);
        return;
    }
    if (allPlayersTasks->IsLive(task))
        return;
    task->RestoreState(entry.state == 1, entry.completedSteps);
    // This context exists only for the side task and stays out of activeBigContexts, so the owner
    // is not played again. Saving needs just its big's name.
    AddTask({task, nullptr, std::make_shared<ActiveBigContext>(ActiveBigContext{owner})});
    task->TimeModule.StartTimer();
}

// Goes through the whole graph and the daily pool instead of the live tasks, so rewards of tasks
// that are long gone are covered too.
void SoCommand_PlayersTask::RestoreGrantedItems() const {
    for (const Ref<TaskBunch_Big_So>& big : BigsFrom(rootBig))
        for (const Ref<BaseTask>& task : TasksOf(*big))
            task->Reward.RestoreGrantedItems();
    for (const Ref<BaseTask>& daily : allPlayersTasks->AllDailyTasks)
        daily->Reward.RestoreGrantedItems();
}
