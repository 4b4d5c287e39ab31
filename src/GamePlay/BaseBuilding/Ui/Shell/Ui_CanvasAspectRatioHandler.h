#pragma once

#include "Engine/Prelude.h"

class CanvasScaler;

// On a screen that is wider than the canvas was designed for, scales the canvas by height instead.
class Ui_CanvasAspectRatioHandler : public Component {
public:
    Ref<CanvasScaler> canvasScaler;
    // Scale by width there, whatever match says.
    bool reversed = false;
    int match = 1;

protected:
    void OnCreated() override;
};
