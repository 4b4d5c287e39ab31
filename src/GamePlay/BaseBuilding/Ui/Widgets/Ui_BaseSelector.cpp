/*
 * Passes the configured base to the registry on a press, then logs its name.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_BaseSelector.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_BaseSelector, Component) {
    FIELDS(soCommand_BaseRegistry, EnumSo_Base);
    OPERATIONS(SelectBase);
}

void Ui_BaseSelector::SelectBase() {
    soCommand_BaseRegistry->SelectBaseMoveCamera(EnumSo_Base);
    // The null check covers only the log; the registry receives an empty reference as it is.
    Log::Info("SelectBase{}", EnumSo_Base ? EnumSo_Base->name : "");
}
