/*
 * Recounts the completed tasks when enabled and at three events, and drives the number, the
 * badge's visibility and the animator from that one count.
 */
#include "GamePlay/BaseBuilding/Ui/TaskNotification/Ui_TaskNotification.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Text.h"

DESCRIBE(Ui_TaskNotification, Component) {
    FIELDS(allPlayersTasks, soCommand_PlayersTask, eventSo_TaskCompleted, root, textCount, animator);
}

void Ui_TaskNotification::OnEnabled() {
    Listen(eventSo_TaskCompleted->OnCompleted, &Ui_TaskNotification::Refresh);
    Listen(soCommand_PlayersTask->TaskDestroyed, &Ui_TaskNotification::Refresh);
    Listen(soCommand_PlayersTask->Booted, &Ui_TaskNotification::Refresh);
    Refresh();
}

void Ui_TaskNotification::Refresh() {
    // Counted from the whole list on each call, so repeated events cannot make the number drift.
    const auto count = std::ranges::count(allPlayersTasks->AllTasks, TaskState::Completed, &BaseTask::State);
    textCount->SetText(std::to_string(count));
    root->SetActive(count > 0);
    // The two flags are opposites: 2 completed tasks set HasTask, 0 set Idle.
    animator->SetBool("HasTask", count > 0);
    animator->SetBool("Idle", count == 0);
}
