#pragma once

#include "Engine/Prelude.h"

class Button;
class SoCommand_BaseSelected;

// Steps through the selected base's pens, round and round.
class Ui_ResourceMaker_PenNavigator : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<Button> button_PreviousPen;
    Ref<Button> button_NextPen;

    // The buttons show only while there is another pen to go to.
    void RefreshNavigationState();
    void SwitchToPreviousPen() { SwitchPen(-1); }
    void SwitchToNextPen() { SwitchPen(+1); }

protected:
    void OnEnabled() override;

private:
    void SwitchPen(int direction);
};
