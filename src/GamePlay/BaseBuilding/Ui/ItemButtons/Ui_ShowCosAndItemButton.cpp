/*
 * Clears the previewed slot once, on creation, and has the slot buttons generated each time the
 * component is enabled.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ShowCosAndItemButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_ShowCosAndItemButton, Component) {
    FIELDS(soCommand_CosAndItemHandler);
}

void Ui_ShowCosAndItemButton::OnCreated() {
    soCommand_CosAndItemHandler->cosData_PreviewSelected = nullptr;
}

void Ui_ShowCosAndItemButton::OnEnabled() {
    soCommand_CosAndItemHandler->GenerateCoseButtons();
}
