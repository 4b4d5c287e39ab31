#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_CosButton.h"

#include "DataAssets/BaseBuilding/Item/SoCommand_CosAndItemHandler.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_CosButton, Component) {
    FIELDS(soCommand_CosAndItemHandler);
}

void Ui_CosButton::OnFirstFrame() {
    GetComponent<Button>()->Clicked.Add(this,
                                        [this] { soCommand_CosAndItemHandler->Button_ItemButtonGeneration(cosData); });
}
