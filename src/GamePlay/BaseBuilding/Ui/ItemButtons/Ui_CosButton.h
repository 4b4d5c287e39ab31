#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class SoCommand_CosAndItemHandler;
class Text;
struct CosData;

// The button of one cosmetic slot: it lists the slot's items.
class Ui_CosButton : public Component {
public:
    Ref<SoCommand_CosAndItemHandler> soCommand_CosAndItemHandler;
    Ref<Text> title;
    Ref<CosData> cosData;

    // Makes a button for each of the base's slots that is not locked.
    static void ListSlots(Base_DataContainer& base, const Ref<GameObject>& parent);

protected:
    void OnFirstFrame() override;
};
