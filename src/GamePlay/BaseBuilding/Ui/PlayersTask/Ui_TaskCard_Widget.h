#pragma once

#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"

// One aspect of a task's card. It sits on the card's root, and the card hands it the task before its first frame.
class Ui_TaskCard_Widget : public Component {
public:
    void Init(const Ref<BaseTask>& task) {
        baseTask = task;
        Show();
    }

protected:
    virtual void Show() {}

    bool IsTaskFinished() const { return baseTask->State != TaskState::InProgress || baseTask->IsCompleted(); }

    Ref<BaseTask> baseTask;
};
