#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Prelude.h"

class SoCommand_UiPanels;

struct UIClickDetector {
    // Of the first touch; false when there is none.
    static bool IsPointerOverUI();
};

// Closes the village's panels when a press that began on its collider ends over the interface.
class NoneSelectableObj_TouchDetector : public Component, public PressHandler {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

    void OnPointerUp(const PointerEvent& event) override;
};
