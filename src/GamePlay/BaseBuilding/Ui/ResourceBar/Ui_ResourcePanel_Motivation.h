#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

// Registers its first child with the panel commands as the motivation window.
class Ui_ResourcePanel_Motivation : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

protected:
    void OnCreated() override;
};
