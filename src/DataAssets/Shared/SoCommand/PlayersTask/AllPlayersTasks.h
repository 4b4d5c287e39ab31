#pragma once

#include "Engine/Prelude.h"

class BaseTask;

// The live tasks, which only the quest engine changes, and the pools that content fills.
class AllPlayersTasks : public SharedAsset {
public:
    // What the cards show and the checks walk.
    std::vector<Ref<BaseTask>> AllTasks;
    // Those of them that are side tasks.
    std::vector<Ref<BaseTask>> AllSideTasks;
    // One of these is drawn each day.
    std::vector<Ref<BaseTask>> AllDailyTasks;
    // An event leaves this list when it expires.
    std::vector<Ref<BaseTask>> AllEventTasks;
    // Empty once today's has been claimed.
    Ref<BaseTask> ActiveDaily;

    bool IsLive(const Ref<BaseTask>& task) const;
    // Adding a task twice keeps one entry.
    void AddLive(const Ref<BaseTask>& task);

    // A copy, so that the list may change while it is walked.
    template <class Kind>
    std::vector<Ref<Kind>> LiveOfKind() const {
        std::vector<Ref<Kind>> matches;
        for (const Ref<BaseTask>& task : AllTasks)
            if (const Ref<Kind> match = task.As<Kind>())
                matches.push_back(match);
        return matches;
    }
};
