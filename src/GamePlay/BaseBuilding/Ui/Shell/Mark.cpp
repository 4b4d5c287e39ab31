/*
 * Answers whether a screen point hits a marked thing, trying interface rectangles first and a
 * world collider second. Code that closes panels on outside touches asks Covers for this.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Mark.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"

DESCRIBE(Mark, Component) {}

namespace {

bool IsScreenPointInsideMarkRect(const GameObject& object, Vec2 screenPoint) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas)
        return false;
    // An overlay canvas needs no camera, so the point is tested directly. Other modes need a view
    // camera; without one the answer is no.
    if (canvas->renderMode == Canvas::RenderMode::Overlay)
        return ContainsScreenPoint(object, screenPoint);
    return canvas->ViewCamera() && ScreenRect(object).Contains(screenPoint);
}

} // namespace

bool Mark::Covers(Vec2 screenPoint) const {
    if (!IsActiveAndEnabled())
        return false;
    if (Owner().Any([&](const GameObject& object) { return IsScreenPointInsideMarkRect(object, screenPoint); }))
        return true;

    const auto collider = Owner().GetComponentInChildren<Collider>();
    // The collider lives in the world, so the point goes through the main camera first. Without a
    // collider or a camera, nothing is covered.
    const auto camera = Camera::Main();
    return collider && camera && collider->OverlapPoint(camera->ScreenToWorldPoint(screenPoint));
}
