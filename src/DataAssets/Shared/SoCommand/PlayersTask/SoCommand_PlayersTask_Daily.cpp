/*
 * Keeps one daily task per UTC day. InitializeDaily compares the saved date with today: a match
 * goes to RestoreDaily, any other date to DrawDaily, which replaces the task and saves its id,
 * start time and date. Both work on allPlayersTasks->ActiveDaily, whose state and steps
 * SaveDailyProgress writes.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_DailyPersistence.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "Engine/Core/Random.h"

using Persistence = PlayersTask_DailyPersistence;

void SoCommand_PlayersTask::InitializeDaily() {
    lastDailyDate = Persistence::TryGetSavedDate().value_or(lastDailyDate);
    const DateTime today = Time::UtcNow().Date();
    // Tests for equality, so a saved date later than today also leads to a new draw.
    if (lastDailyDate == today)
        RestoreDaily();
    else
        DrawDaily(today);
}

void SoCommand_PlayersTask::DrawDaily(DateTime today) {
    Ref<BaseTask>& daily = allPlayersTasks->ActiveDaily;
    if (daily) {
        std::erase(allPlayersTasks->AllTasks, daily);
        daily->Reset();
        daily = nullptr;
    }
    ClearSavedActiveDaily();

    const auto& pool = allPlayersTasks->AllDailyTasks;
    // With an empty pool the date stays unchanged, so a later call on the same day tries again.
    if (pool.empty())
        return;
    daily = pool[Random::Index(pool.size())];
    daily->Reset();
    // The timer starts before SaveActiveDaily, which stores the start ticks.
    daily->TimeModule.StartTimer();
    allPlayersTasks->AddLive(daily);

    lastDailyDate = today;
    SaveActiveDaily(daily);
    Persistence::SaveDate(today);
}

void SoCommand_PlayersTask::RestoreDaily() {
    Ref<BaseTask>& daily = allPlayersTasks->ActiveDaily;
    // While it is live, memory is ahead of the save.
    if (daily && allPlayersTasks->IsLive(daily))
        return;
    // Without an id key, only a task still held in memory can go live again, and it is written
    // back at once.
    if (!Persistence::HasActiveIdKey()) {
        if (daily) {
            allPlayersTasks->AddLive(daily);
            SaveActiveDaily(daily);
        }
        return;
    }

    const std::string id = Persistence::GetActiveId();
    const auto& pool = allPlayersTasks->AllDailyTasks;
    const auto found = std::ranges::find_if(pool, [&](const Ref<BaseTask>& task) { return task->TaskId == id; });
    daily = id.empty() || found == pool.end() ? nullptr : *found;
    if (!daily)
        return;

    const DailyTaskProgressSaveData progress = Persistence::GetProgress();
    daily->RestoreState(progress.state == 1, progress.completedSteps);
    // The stored start has to be in place before StartTimer, which fills in only a zero. Time
    // spent with the game closed therefore counts.
    if (daily->TimeModule.HasTimeLimit)
        daily->TimeModule.StartTimeTicks = Persistence::GetStartTicks();
    daily->TimeModule.StartTimer();
    allPlayersTasks->AddLive(daily);
}

void SoCommand_PlayersTask::SaveActiveDaily(const Ref<BaseTask>& daily) {
    Persistence::SaveActiveDaily(daily->TaskId, daily->TimeModule.HasTimeLimit ? daily->TimeModule.StartTimeTicks : 0);
}

void SoCommand_PlayersTask::SaveDailyProgress() {
    const Ref<BaseTask>& daily = allPlayersTasks->ActiveDaily;
    if (!daily)
        return;
    if (daily->State == TaskState::RewardClaimed)
        ClearSavedActiveDaily();
    else
        Persistence::SaveProgress({daily->State == TaskState::Completed ? 1 : 0, daily->StepsToSave()});
}

void SoCommand_PlayersTask::ClearSavedActiveDaily() {
    Persistence::ClearActiveDaily();
}
