/*
 * Registers the fields of the two bunch assets and flattens their graph into lists. BigsFrom gives
 * the bigs reachable from a root and TasksOf the tasks of one big.
 */
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(TaskBunch_Small_So, Asset) {
    FIELDS(Tasks);
}

DESCRIBE(TaskBunch_Big_So, Asset) {
    FIELDS(Bunches_Small, Bunches_Big_Next, SideTasks);
}

std::vector<Ref<TaskBunch_Big_So>> BigsFrom(const Ref<TaskBunch_Big_So>& root) {
    if (!root)
        return {};
    std::vector bigs{root};
    // The list is its own queue, indexed because push_back may move it. If A leads to B and C, and
    // both lead to D, the result is A, B, C, D; the search also ends cycles.
    for (std::size_t visited = 0; visited < bigs.size(); ++visited)
        for (const Ref<TaskBunch_Big_So>& next : bigs[visited]->Bunches_Big_Next)
            if (next && std::ranges::find(bigs, next) == bigs.end())
                bigs.push_back(next);
    return bigs;
}

std::vector<Ref<BaseTask>> TasksOf(const TaskBunch_Big_So& big) {
    std::vector<Ref<BaseTask>> tasks;
    for (const Ref<TaskBunch_Small_So>& small : big.Bunches_Small)
        if (small)
            tasks.insert(tasks.end(), small->Tasks.begin(), small->Tasks.end());
    tasks.insert(tasks.end(), big.SideTasks.begin(), big.SideTasks.end());
    std::erase(tasks, Ref<BaseTask>());
    return tasks;
}
