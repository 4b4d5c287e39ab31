#include "Engine/Ui/CanvasScaler.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(CanvasScaler, Component) {
    FIELDS(referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    // A geometric mean: half the width and twice the height average to no scaling at all.
    const Vec2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}
