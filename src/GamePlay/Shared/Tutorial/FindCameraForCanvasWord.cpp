/*
 * Each time the component is enabled, it either sorts its canvas by its own order at unit scale,
 * or gives a world canvas without a camera the main one.
 */
#include "GamePlay/Shared/Tutorial/FindCameraForCanvasWord.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Canvas.h"

DESCRIBE(FindCameraForCanvasWord, Component) {
    FIELDS(canvas, wordCanvas);
}

void FindCameraForCanvasWord::OnEnabled() {
    if (wordCanvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 110;
        canvas->Owner().transform.scale = {1, 1};
    } else if (canvas->renderMode == Canvas::RenderMode::World && !canvas->worldCamera) {
        canvas->worldCamera = Camera::Main();
    }
}
