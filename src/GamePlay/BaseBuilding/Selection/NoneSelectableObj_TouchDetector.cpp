/*
 * On the release of a press, asks whether the first touch is over the interface and, if so, calls
 * Open_DefualtPanel.
 */
#include "GamePlay/BaseBuilding/Selection/NoneSelectableObj_TouchDetector.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"

DESCRIBE(NoneSelectableObj_TouchDetector, Component) {
    FIELDS(soCommand_UiPanels);
}

bool UIClickDetector::IsPointerOverUI() {
    // The test for emptiness must come first, for front() needs an element.
    return !Input::Touches().empty() && Pointer::IsOverUi(Input::Touches().front().id);
}

void NoneSelectableObj_TouchDetector::OnPointerUp(const PointerEvent&) {
    if (!UIClickDetector::IsPointerOverUI())
        return;
    soCommand_UiPanels->Open_DefualtPanel();
    Log::Info("uIClickDetector.IsClickOnUI");
}
