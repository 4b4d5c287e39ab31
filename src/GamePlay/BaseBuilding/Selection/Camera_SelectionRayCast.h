#pragma once

#include "Engine/Prelude.h"

class SoCommand_UiPanels;

// A tap on the village goes to the plot, pen or base under the finger. The end of a pan, a pinch or a hold is no tap.
class Camera_SelectionRayCast : public Component {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    std::string selectableLayer;

protected:
    void OnFrame() override;
};
