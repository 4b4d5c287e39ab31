/*
 * Keeps the live list free of duplicates by comparing references, and opens just the daily and
 * event pools to content; the live lists and today's task are filled at run time.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(AllPlayersTasks, SharedAsset) {
    FIELDS(AllDailyTasks, AllEventTasks);
}

bool AllPlayersTasks::IsLive(const Ref<BaseTask>& task) const {
    return std::ranges::find(AllTasks, task) != AllTasks.end();
}

void AllPlayersTasks::AddLive(const Ref<BaseTask>& task) {
    if (!IsLive(task))
        AllTasks.push_back(task);
}
