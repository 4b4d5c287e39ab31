#pragma once

#include <memory>

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"

class AllBase_So;
class AllItem_So;
class AllPlayersTasks;
class SoCommand_PlayerPrefs;
struct ActiveBigSaveEntry;
struct ActiveSideSaveEntry;

// A big bunch that is being played.
struct ActiveBigContext {
    Ref<TaskBunch_Big_So> big;
    int currentSmallIndex = 0;

    // Empty past the last one.
    Ref<TaskBunch_Small_So> CurrentSmall() const;
    bool HasNextSmall() const;
};

// A live task of the quest line; the daily task has none.
struct ActiveTaskContext {
    Ref<BaseTask> task;
    // Empty for a side task.
    Ref<TaskBunch_Small_So> small;
    // For a side task, the big whose completion started it.
    std::shared_ptr<ActiveBigContext> bigContext;
};

// The quest engine: plays the bunches in order, completes tasks from what happens in the game, keeps one daily task per
// UTC day, and saves after every change. It hears the game through a Manager_PlayersTask.
class SoCommand_PlayersTask : public SharedAsset {
public:
    Ref<AllPlayersTasks> allPlayersTasks;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<AllBase_So> allBase_So;
    Ref<AllItem_So> allItem_So;
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<::EventSo_TaskStarted> EventSo_TaskStarted;
    Ref<::EventSo_TaskCompleted> EventSo_TaskCompleted;
    Ref<::EventSo_TaskStateChanged> EventSo_TaskStateChanged;
    Ref<::EventSo_BigStarted> EventSo_BigStarted;
    Ref<::EventSo_BigCompleted> EventSo_BigCompleted;
    Ref<EventSo_SmallCompleted> eventSo_SmallCompleted;

    // After a task has been removed and whatever follows it has started.
    Event<> TaskDestroyed;
    // After every boot. A restore raises none of the channels, but for the end of a small whose last task had been
    // claimed, which it announces as play would have.
    Event<> Booted;

    // Rebuilds the live tasks from the save, or begins the first big when there is none.
    void BootQuestSystem(const Ref<TaskBunch_Big_So>& firstBig);
    // Begins that big afresh beside whatever is being played.
    void InitializeBig(const Ref<TaskBunch_Big_So>& big);
    // Also in an earlier run. False until the first boot.
    bool IsSmallCompleted(const Ref<TaskBunch_Small_So>& small) const;

    // The checks. Each looks at the live tasks of its own kind.
    void UpgradeBase();
    void ApplyItem();
    void EventTask();
    void FindsNewWord();
    void WonWordGame();
    void ResourceAmountIncreased(const Ref<EnumSo_ResourceType>& resourceType, int amount);
    // The first three, and the daily task's turn of the day.
    void ProcessingAllTasks();

    // Does nothing unless the task is in progress.
    void CompleteTask(const Ref<BaseTask>& task);
    // Only tells: for a task that has completed itself.
    void RaiseTaskCompleted(const Ref<BaseTask>& task);
    // Pays a live, completed task and saves it as claimed; false, and nothing paid, for any other. The card is left
    // time for its farewell: if it goes without calling DestroyTaskHandler, the task is removed all the same.
    bool ClaimReward(const Ref<BaseTask>& task, const Ref<GameObject>& taskCard);
    // Removes a claimed or expired task, starts what follows it, and destroys its card, if it has one.
    void DestroyTaskHandler(const Ref<GameObject>& taskCard, const Ref<BaseTask>& baseTask, E_TaskType taskType);

    // Includes the daily task's progress. Does nothing until the first boot, when there is only a save to lose.
    void SaveProgression();
    void SaveDailyProgress();
    void ClearSavedActiveDaily();

private:
    using BigContext = std::shared_ptr<ActiveBigContext>;

    BigContext AddBig(const Ref<TaskBunch_Big_So>& big);
    void AddTask(const ActiveTaskContext& context);
    void StartTask(const ActiveTaskContext& context);
    void ActivateCurrentSmall(const BigContext& bigContext);
    void LeaveBunch(const Ref<BaseTask>& task);
    void CompleteSmall(const BigContext& bigContext);
    void CompleteBig(const BigContext& bigContext);
    bool HasTasksLeft(const BigContext& bigContext) const;
    void AddStep(const Ref<BaseTask>& task);
    Task<> RemoveOnceCardIsGone(Ref<BaseTask> task, Ref<GameObject> taskCard);

    // In SoCommand_PlayersTask_Saving.cpp.
    ActiveBigSaveEntry EntryOf(const BigContext& bigContext) const;
    bool TryRestoreProgression();
    void RestoreBig(const ActiveBigSaveEntry& entry);
    void RestoreCurrentSmall(const BigContext& bigContext, const ActiveBigSaveEntry& entry);
    void RestoreSide(const ActiveSideSaveEntry& entry);
    void RestoreGrantedItems() const;

    // In SoCommand_PlayersTask_Daily.cpp.
    void InitializeDaily();
    void DrawDaily(DateTime today);
    void RestoreDaily();
    void SaveActiveDaily(const Ref<BaseTask>& daily);

    Ref<TaskBunch_Big_So> rootBig;
    std::vector<ActiveTaskContext> activeTaskContexts;
    std::vector<BigContext> activeBigContexts;
    DateTime lastDailyDate;
};
