/*
 * Writes its four button references into the shared soCommand_UiPanels asset once, on creation, so
 * holders of that asset can reach the buttons without a reference to this object.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Runtimeset.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_DockMenu_Runtimeset, Component) {
    FIELDS(soCommand_UiPanels, TasksButton, InventoryButton, WordGameButton, ShopButton);
}

void Ui_DockMenu_Runtimeset::OnCreated() {
    soCommand_UiPanels->Dock_TasksButton = TasksButton;
    soCommand_UiPanels->Dock_InventoryButton = InventoryButton;
    soCommand_UiPanels->Dock_WordGameButton = WordGameButton;
    soCommand_UiPanels->Dock_ShopButton = ShopButton;
}
