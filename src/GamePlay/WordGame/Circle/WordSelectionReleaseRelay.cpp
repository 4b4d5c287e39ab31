/*
 * Passes a pointer release, or the end of a drag, on to the LineRendererHandler, which is looked
 * up once at creation unless already set.
 */
#include "GamePlay/WordGame/Circle/WordSelectionReleaseRelay.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/WordGame/Circle/LineRendererHandler.h"

DESCRIBE(WordSelectionReleaseRelay, Component) {
    FIELDS(lineRendererHandler);
}

void WordSelectionReleaseRelay::OnCreated() {
    if (!lineRendererHandler)
        lineRendererHandler = Scene::Find<LineRendererHandler>();
}

void WordSelectionReleaseRelay::OnPointerUp(const PointerEvent&) {
    lineRendererHandler->NotifyPointerReleased();
}
