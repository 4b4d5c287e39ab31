/*
 * On creation, registers this object's first child as the motivation window, which makes it
 * reachable through soCommand_UiPanels.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceBar/Ui_ResourcePanel_Motivation.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_ResourcePanel_Motivation, Component) {
    FIELDS(soCommand_UiPanels);
}

void Ui_ResourcePanel_Motivation::OnCreated() {
    soCommand_UiPanels->MotivationWindow = Owner().Child(0);
}
