#pragma once

#include "Engine/Prelude.h"

class SoCommand_CosAndItemHandler;

// Lists the selected base's slots whenever the decoration panel opens.
class Ui_ShowCosAndItemButton : public Component {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;

protected:
    void OnCreated() override;
    void OnEnabled() override;
};
