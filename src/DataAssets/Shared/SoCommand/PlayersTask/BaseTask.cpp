/*
 * Moves a task between in progress, completed and claimed, and keeps its modules in step with that
 * state. Reset is the base for both a fresh start and a restore, which puts the saved state back
 * on top of it.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Sprite.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"

DESCRIBE(BaseTask, Asset) {
    FIELDS(TaskId, Title, TaskType, TaskCardColor, Reward, TimeModule, ProgressModule, ImageModule, SpendModule);
}

void BaseTask::ClaimReward(PlayerResources_SO& store) {
    // First, because a payment can advance other tasks, and the save that follows must find this one claimed.
    State = TaskState::RewardClaimed;
    Reward.Give(store);
}

void BaseTask::Reset() {
    State = TaskState::InProgress;
    HasPlayedSpawnAnimation = false;
    HasPlayedDoneColorAnimation = false;
    SpendModule.IsSpent = false;
    ProgressModule.ResetProgress();
    TimeModule.ResetTimer();
}

void BaseTask::RestoreState(bool completed, int steps) {
    // Reset clears the timer too, so a copy is carried across it.
    const TaskTimeModule timer = TimeModule;
    Reset();
    TimeModule = timer;
    State = completed ? TaskState::Completed : TaskState::InProgress;
    // A task with a price is saved as completed once it is paid, so the payment follows from the
    // state.
    SpendModule.IsSpent = completed && SpendModule.HasSpend;
    if (CountsSteps())
        ProgressModule.SetSteps(completed ? ProgressModule.TotalSteps : steps);
}

bool BaseTask::CompleteWhen(bool isGoalMet) {
    if (State == TaskState::InProgress && isGoalMet)
        State = TaskState::Completed;
    // Also true for a claimed task, so callers that must not pay twice have to test for that state
    // themselves.
    return State != TaskState::InProgress;
}
