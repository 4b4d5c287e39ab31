/*
 * From OnEnabled on, listens for selected bases and sets IsBaseSelected in the shared record.
 * Which base it was does not matter here, so the listener takes no arguments.
 */
#include "GamePlay/BaseBuilding/Selection/BaseBuildingManager_BaseDeselection.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(BaseBuildingManager_BaseDeselection, Component) {
    FIELDS(soCommand_BaseSelected, baseSelected_EventSo);
}

void BaseBuildingManager_BaseDeselection::OnEnabled() {
    Listen(baseSelected_EventSo->OnEvent_BaseSelected, [this] { soCommand_BaseSelected->IsBaseSelected = true; });
}
