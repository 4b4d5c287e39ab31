/*
 * Ties the backdrop to this component's enabled state: enabling opens it and disabling closes it,
 * with no count of how many panels are using it.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_BlackBackgroundController.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Ui_BlackBackgroundController, Component) {
    FIELDS(soCommand_UiPanels);
}

void Ui_BlackBackgroundController::OnEnabled() {
    soCommand_UiPanels->Open_BlackBackground();
}

void Ui_BlackBackgroundController::OnDisabled() {
    soCommand_UiPanels->Close_BlackBackground();
}
