#pragma once

#include "Engine/Prelude.h"

class Base_DataContainer;
class BaseSelected_EventSo;
class SoCommand_UiPanels;

// Opens the panels of the base that the player taps. A long press opens the decorations instead.
class Ui_BaseSelected : public Component {
public:
    Ref<BaseSelected_EventSo> BaseSelectedEvent;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

protected:
    void OnEnabled() override;

private:
    void OnIntialize(const Ref<Base_DataContainer>& base);
};
