/*
 * Connects a decoration's button to the handler that previews it.
 */
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_ItemButton, Component) {
    FIELDS(soCommand_CosAndItemHandler, _Button);
}

void Ui_ItemButton::OnFirstFrame() {
    // A button that is disabled on this frame gets no listener, and enabling it later does not add
    // one.
    if (_Button->IsEnabled())
        _Button->Clicked.Add(this,
                             [this] { soCommand_CosAndItemHandler->Button_ItemPreviewSelected(item_DataContainer); });
}
