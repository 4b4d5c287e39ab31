/*
 * Compares width divided by height once, on creation: a 2400 by 1080 screen (2.22) exceeds a 1920
 * by 1080 design (1.78), so match is applied.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_CanvasAspectRatioHandler.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/CanvasScaler.h"

DESCRIBE(Ui_CanvasAspectRatioHandler, Component) {
    FIELDS(canvasScaler, reversed, match);
}

void Ui_CanvasAspectRatioHandler::OnCreated() {
    if (reversed)
        match = 0;
    const auto aspect = [](Vec2 size) { return size.x / size.y; };
    if (aspect(Service<Screen>().size) > aspect(canvasScaler->referenceResolution))
        GetComponent<CanvasScaler>()->matchWidthOrHeight = static_cast<float>(match);
}
