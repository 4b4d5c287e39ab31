#pragma once

#include "Engine/Prelude.h"

class Button;
class ItemInventory_So;
class SoCommand_ItemInventoryHandler;

// The button of one collection item: it tries the item on.
class Ui_ItemInventoryButton : public Component {
public:
    Ref<SoCommand_ItemInventoryHandler> soCommand_ItemInventoryHandler;
    Ref<Button> _Button;
    // Set by whoever makes the button.
    Ref<::ItemInventory_So> ItemInventory_So;

protected:
    void OnFirstFrame() override;
};
