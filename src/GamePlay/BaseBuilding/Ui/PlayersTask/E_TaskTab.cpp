/*
 * Sorts tasks into tabs by their type, except that Building goes by the task's class, so one task
 * can match two tabs.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/E_TaskTab.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"

bool BelongsToTab(const BaseTask& task, E_TaskTab tab) {
    switch (tab) {
    case E_TaskTab::Main:
        return task.TaskType == E_TaskType::Main;
    case E_TaskTab::Building:
        return dynamic_cast<const UpgradeBaseTask*>(&task) != nullptr;
    case E_TaskTab::DailyAndSide:
        return task.TaskType == E_TaskType::Daily || task.TaskType == E_TaskType::Side;
    }
    return false;
}
