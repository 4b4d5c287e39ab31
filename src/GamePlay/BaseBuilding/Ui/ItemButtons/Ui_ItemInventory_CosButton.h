#pragma once

#include "Engine/Prelude.h"

class SoCommand_ItemInventoryHandler;

// The button beside the slots' that lists the collection items.
class Ui_ItemInventory_CosButton : public Component {
public:
    Ref<SoCommand_ItemInventoryHandler> soCommand_ItemInventoryHandler;

protected:
    void OnFirstFrame() override;
};
