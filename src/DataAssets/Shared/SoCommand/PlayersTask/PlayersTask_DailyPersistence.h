#pragma once

#include <optional>

#include "Engine/Prelude.h"

struct DailyTaskProgressSaveData {
    // 1 for completed, which for a spend task means paid.
    int state = 0;
    int completedSteps = 0;
};
BOOST_DESCRIBE_STRUCT(DailyTaskProgressSaveData, (), (state, completedSteps))

// The saved daily task. Every write forces the store to disk.
class PlayersTask_DailyPersistence {
public:
    static constexpr std::string_view DateKey = "DailyTask_Date";
    static constexpr std::string_view ActiveIdKey = "DailyTask_ActiveId";
    static constexpr std::string_view StartTicksKey = "DailyTask_StartTicks";
    static constexpr std::string_view ProgressKey = "DailyTask_Progress";

    // The UTC date of the last draw.
    static std::optional<DateTime> TryGetSavedDate();
    static void SaveDate(DateTime date);

    // An empty id counts: it says that today's task is over.
    static bool HasActiveIdKey();
    static std::string GetActiveId();
    // 0 when the saved text is no instant.
    static std::int64_t GetStartTicks();
    // An empty id clears instead.
    static void SaveActiveDaily(std::string_view taskId, std::int64_t startTicks);
    // Also forgets its progress.
    static void ClearActiveDaily();

    static DailyTaskProgressSaveData GetProgress();
    static void SaveProgress(const DailyTaskProgressSaveData& progress);
};
