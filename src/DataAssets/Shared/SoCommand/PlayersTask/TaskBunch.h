#pragma once

#include "Engine/Prelude.h"

class BaseTask;

// Tasks that are active together. It is done when the last of them has been removed.
class TaskBunch_Small_So : public Asset {
public:
    std::vector<Ref<BaseTask>> Tasks;
};

// A chapter of the quest line. The saved progression knows it by its asset name.
class TaskBunch_Big_So : public Asset {
public:
    // Played strictly in order.
    std::vector<Ref<TaskBunch_Small_So>> Bunches_Small;
    // All of these, and the side tasks, start when it completes.
    std::vector<Ref<TaskBunch_Big_So>> Bunches_Big_Next;
    // Only those of the type Side are saved.
    std::vector<Ref<BaseTask>> SideTasks;
};

// The root and every big that follows it, breadth first and each once.
std::vector<Ref<TaskBunch_Big_So>> BigsFrom(const Ref<TaskBunch_Big_So>& root);

// The tasks of its smalls in order, then its side tasks.
std::vector<Ref<BaseTask>> TasksOf(const TaskBunch_Big_So& big);
