/*
 * Latches IsPressed when the Button on the same object is clicked; it stays set until
 * ResetPressed.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ButtonIsPressed.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"

DESCRIBE(Ui_Dock_ButtonIsPressed, Component) {
    OPERATIONS(Press, ResetPressed);
}

void Ui_Dock_ButtonIsPressed::OnEnabled() {
    if (const auto button = GetComponent<Button>())
        Listen(button->Clicked, &Ui_Dock_ButtonIsPressed::Press);
}
