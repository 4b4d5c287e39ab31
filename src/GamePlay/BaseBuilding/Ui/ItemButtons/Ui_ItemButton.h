#pragma once

#include "Engine/Prelude.h"

class Button;
class Item_DataContainer;
class SoCommand_CosAndItemHandler;

// The button of one decoration: it tries the item on.
class Ui_ItemButton : public Component {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<Button> _Button;
    // Set by whoever makes the button.
    Ref<Item_DataContainer> item_DataContainer;

protected:
    void OnFirstFrame() override;
};
