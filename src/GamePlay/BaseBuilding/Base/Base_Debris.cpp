/*
 * Hides its object once its small bunch is complete, by two routes: a single look at the saved
 * progress, and the completion event heard while enabled.
 */
#include "GamePlay/BaseBuilding/Base/Base_Debris.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Base_Debris, Component) {
    FIELDS(clearedBy, soCommand_PlayersTask, eventSo_SmallCompleted);
}

void Base_Debris::OnEnabled() {
    Listen(eventSo_SmallCompleted->OnCompleted, &Base_Debris::OnSmallCompleted);
}

void Base_Debris::OnAfterFrame() {
    // The exchange returns the old flag as it sets it, so the query runs only once.
    if (!std::exchange(looked, true) && soCommand_PlayersTask->IsSmallCompleted(clearedBy))
        Owner().SetActive(false);
}

void Base_Debris::OnSmallCompleted(const Ref<TaskBunch_Small_So>& small) {
    if (small == clearedBy)
        Owner().SetActive(false);
}
