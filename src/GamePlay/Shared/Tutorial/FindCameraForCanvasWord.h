#pragma once

#include "Engine/Prelude.h"

class Canvas;

// Readies a canvas that is made at run time: one in the world gets the main camera, and a word canvas is lifted over
// the rest of the interface.
class FindCameraForCanvasWord : public Component {
public:
    Ref<Canvas> canvas;
    bool wordCanvas = false;

protected:
    void OnEnabled() override;
};
