#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

// Shortcuts for callback lists that show or hide groups of panels. One that is not registered is skipped.
class Canvas_UiPanelsIntializer : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

    void resourcePanel();
    void shopPanel();
    void settingPanel();
    // Hides what belonged to the base that was selected before.
    void baseSelected();
};
