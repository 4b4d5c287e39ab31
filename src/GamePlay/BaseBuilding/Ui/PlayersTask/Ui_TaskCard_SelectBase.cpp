/*
 * Answers the select button of an upgrade card by walking the task's targets and having the
 * registry select each eligible base and move the camera to it. A missing reference or a task of
 * another kind ends the click with a logged error, while a base that is not found costs only its
 * own target.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_SelectBase.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"

DESCRIBE(Ui_TaskCard_SelectBase, Component) {
    FIELDS(soCommand_Player, soCommand_BaseRegistry);
    OPERATIONS(Button_SelectBase);
}

void Ui_TaskCard_SelectBase::Button_SelectBase() {
    if (!baseTask)
        return Log::Error("Button_SelectBase: baseTask is NULL");
    if (!soCommand_BaseRegistry)
        return Log::Error("Button_SelectBase: soCommand_BaseRegistry is NULL");
    const Ref<UpgradeBaseTask> upgrade = baseTask.As<UpgradeBaseTask>();
    if (!upgrade)
        return Log::Error("Button_SelectBase: baseTask is not UpgradeBaseTask");

    for (const UpgradeTarget& target : upgrade->Targets) {
        const Ref<Base_DataContainer> base = soCommand_BaseRegistry->GetBase(target.EnumSo_Base);
        if (!base) {
            Log::Error("GetBase failed for {}", NameOf(target.EnumSo_Base));
            continue;
        }
        Log::Info("TargetLevel: {} | BaseLevel: {}", target.TargetLevel, base->BaseLevel);
        soCommand_Player->AllowedSelectAllBases();
        // For a target level of 3, a base at level 2 or 3 is selected and one at level 4 is passed
        // over.
        if (target.TargetLevel >= base->BaseLevel)
            soCommand_BaseRegistry->SelectBaseMoveCamera(target.EnumSo_Base);
    }
}
