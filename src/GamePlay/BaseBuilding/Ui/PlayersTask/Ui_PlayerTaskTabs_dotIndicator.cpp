/*
 * Lights a dot on each task tab that holds a completed task. The dots are worked out anew from the
 * whole task list on enabling and whenever a task's state changes, so no count has to be kept.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_PlayerTaskTabs_dotIndicator.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/E_TaskTab.h"

DESCRIBE(Ui_PlayerTaskTabs_dotIndicator, Component) {
    FIELDS(mainIndicator, buildingIndicator, dailyAndSideIndicator, allPlayersTasks, soEvent_TaskStateChanged);
}

void Ui_PlayerTaskTabs_dotIndicator::OnEnabled() {
    Listen(soEvent_TaskStateChanged->OnStateChanged, &Ui_PlayerTaskTabs_dotIndicator::Refresh);
    Refresh();
}

void Ui_PlayerTaskTabs_dotIndicator::Refresh() {
    // One match is enough, and an empty list gives false. A completed main upgrade lights both the
    // Main and the Building dot.
    const auto hasClaimable = [&](E_TaskTab tab) {
        return std::ranges::any_of(allPlayersTasks->AllTasks, [&](const Ref<BaseTask>& task) {
            return task->State == TaskState::Completed && BelongsToTab(*task, tab);
        });
    };
    mainIndicator->SetActive(hasClaimable(E_TaskTab::Main));
    buildingIndicator->SetActive(hasClaimable(E_TaskTab::Building));
    dailyAndSideIndicator->SetActive(hasClaimable(E_TaskTab::DailyAndSide));
}
