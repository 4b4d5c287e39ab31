#pragma once

#include "DataAssets/Shared/SoCommand/PlayersTask/RewardData.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskModules.h"

enum class E_TaskType { Main, Daily, Side, Event };
BOOST_DESCRIBE_ENUM(E_TaskType, Main, Daily, Side, Event)

// One thing for the player to do. The asset also holds how far they are with it; the saved progression knows it by its
// asset name. The kinds are in TaskKinds.h.
class BaseTask : public Asset {
public:
    // What the daily task is saved by.
    std::string TaskId;
    std::string Title;
    E_TaskType TaskType = E_TaskType::Main;
    // The card's background until the task is done.
    Color TaskCardColor{168 / 255.0f, 61 / 255.0f, 0, 1};
    RewardData Reward;
    TaskTimeModule TimeModule;
    TaskProgressModule ProgressModule;
    TaskImageModule ImageModule;
    TaskSpendModule SpendModule;

    TaskState State = TaskState::InProgress;
    // These outlast a card, so that one that is built again does not repeat its flourishes.
    bool HasPlayedSpawnAnimation = false;
    bool HasPlayedDoneColorAnimation = false;

    // Some kinds promote their own state to Completed when asked.
    virtual bool IsCompleted() = 0;
    // Pays unchecked: the player claims through the quest engine, which pays once.
    void ClaimReward(PlayerResources_SO& store);

    // Not begun: no steps, no payment, no timer.
    virtual void Reset();
    // What is saved of its progress; 0 for the kinds whose progress can be read off the village.
    int StepsToSave() const { return CountsSteps() ? ProgressModule.CompletedSteps : 0; }
    // Leaves the timer as it is.
    void RestoreState(bool completed, int steps);

protected:
    virtual bool CountsSteps() const { return false; }
    // For the kinds that are done as soon as their goal is met, whoever notices first.
    bool CompleteWhen(bool isGoalMet);
};
