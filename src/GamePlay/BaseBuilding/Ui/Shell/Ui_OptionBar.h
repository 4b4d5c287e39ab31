#pragma once

#include "Engine/Prelude.h"

class SoCommand_BaseSelected;

// The selected base's options. The bar stands at the base's name wherever the camera takes it, on the screen from side
// to side, and it goes with the name: however the selection ends, no bar is left over a base that is not selected.
class Ui_OptionBar : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;

protected:
    void OnAfterFrame() override;
};
