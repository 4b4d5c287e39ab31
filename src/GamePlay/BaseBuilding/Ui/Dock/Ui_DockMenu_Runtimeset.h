#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

// Registers the four dock buttons with the panel commands.
class Ui_DockMenu_Runtimeset : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<GameObject> TasksButton, InventoryButton, WordGameButton, ShopButton;

protected:
    void OnCreated() override;
};
