#pragma once

#include "Engine/Scene/GameObject.h"

// Scales the canvas on its object, so that a layout made for one resolution fits the screen.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    // 0 keeps the reference's width and 1 its height.
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(Vec2 screenSize) const;
};
