/*
 * Takes the root canvas's transform, or the main camera's for objects outside any canvas.
 */
#include "Engine/Ui/ScreenSpace.h"

#include "Engine/Ui/Canvas.h"

Affine WorldToScreen(const GameObject& object) {
    if (const Canvas* canvas = Canvas::RootOf(object))
        return canvas->WorldToScreen();
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen() : Affine();
}
