#pragma once

#include "Engine/Prelude.h"

class SoCommand_CosAndItemHandler;
struct CosData;

// The button of one cosmetic slot: it lists the slot's items.
class Ui_CosButton : public Component {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    // Set by whoever makes the button.
    Ref<CosData> cosData;

protected:
    void OnFirstFrame() override;
};
