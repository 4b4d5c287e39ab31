#pragma once

#include <optional>

#include "Engine/Prelude.h"

class BaseTask;
class TaskBunch_Big_So;

// The saved quest line. Bigs and tasks are named by their asset names; a state is 1 for completed and otherwise 0.

struct ActiveTaskStateSaveEntry {
    std::string taskName;
    int state = 0;
    int completedSteps = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveTaskStateSaveEntry, (), (taskName, state, completedSteps))

struct ActiveBigSaveEntry {
    std::string bigName;
    int currentSmallIndex = 0;
    // The current small's tasks that have been paid or have expired.
    std::vector<std::string> claimedMainTaskIds;
    std::vector<ActiveTaskStateSaveEntry> activeMainStates;
};
BOOST_DESCRIBE_STRUCT(ActiveBigSaveEntry, (), (bigName, currentSmallIndex, claimedMainTaskIds, activeMainStates))

struct ActiveSideSaveEntry {
    std::string taskName;
    std::string ownerBigName;
    int state = 0;
    int completedSteps = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveSideSaveEntry, (), (taskName, ownerBigName, state, completedSteps))

struct PlayersTaskProgressionSaveData {
    std::vector<ActiveBigSaveEntry> activeBigs;
    std::vector<ActiveSideSaveEntry> activeSides;
};
BOOST_DESCRIBE_STRUCT(PlayersTaskProgressionSaveData, (), (activeBigs, activeSides))

class PlayersTask_ProgressionPersistence {
public:
    static constexpr std::string_view Key = "PlayersTask_Progression";

    struct SideTask {
        Ref<BaseTask> task;
        Ref<TaskBunch_Big_So> owner;
    };

    // Forces the store to disk.
    static void Save(const PlayersTaskProgressionSaveData& record);
    // Nothing unless there is a readable record with something in it.
    static std::optional<PlayersTaskProgressionSaveData> TryLoad();
    // The record is the one that is saved when nothing is left to play.
    static bool IsQuestLineFinished();

    // Both give empty references for a name that the graph does not hold.
    static Ref<TaskBunch_Big_So> FindBigInGraph(const Ref<TaskBunch_Big_So>& root, std::string_view bigName);
    static SideTask FindSideTaskInGraph(const Ref<TaskBunch_Big_So>& root, std::string_view taskName);
};
