/*
 * Finds the canvas that governs an object, and from it the camera, view transform and scale;
 * FitToScreen uses these to lay an outermost canvas over the screen. Inner canvases go through
 * Root, so the outermost one's fields decide.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/CanvasScaler.h"

DESCRIBE(Canvas, Component) {
    FIELDS(renderMode, worldCamera, sortingOrder, overrideSorting);
}

namespace {

// Of an outermost canvas, which the others take theirs from.
Ref<Camera> CameraOf(const Canvas& root) {
    if (root.renderMode == Canvas::RenderMode::Overlay)
        return nullptr;
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

Affine WorldToScreenOf(const Canvas& root) {
    const Ref<Camera> camera = CameraOf(root);
    return camera ? camera->WorldToScreen() : Affine();
}

float ScaleFactorOf(const Canvas& root) {
    const auto* scaler = root.Owner().Peek<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(Service<Screen>().size) : 1;
}

} // namespace

Canvas* Canvas::RootOf(const GameObject& object) {
    // The parents are asked first, so the highest canvas wins, and the object's own counts only
    // when none is above.
    const Ref<GameObject> parent = object.Parent();
    Canvas* outer = parent ? RootOf(*parent) : nullptr;
    return outer ? outer : object.Peek<Canvas>();
}

bool Canvas::IsOutermost() const {
    for (const GameObject* above = Owner().ParentNow(); above; above = above->ParentNow())
        if (above->HasComponentPlaying(Role::IsCanvas))
            return false;
    return true;
}

Ref<Camera> Canvas::ViewCamera() const {
    return CameraOf(Root());
}

Affine Canvas::WorldToScreen() const {
    return WorldToScreenOf(Root());
}

float Canvas::ScaleFactor() const {
    return ScaleFactorOf(Root());
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World || !IsOutermost())
        return;
    const Ref<GameObject> parent = Owner().Parent();
    const Affine screenToParent = (WorldToScreenOf(*this) * (parent ? parent->LocalToWorld() : Affine())).Inverse();
    const Vec2 screen = Service<Screen>().size;
    const float factor = ScaleFactorOf(*this);
    // On a screen of 2160 by 3840 with a factor of 2, the size is 1080 by 1920 units, and the
    // scale makes up for it.
    Owner().transform = {.scale = Vec2(screenToParent.x.x, screenToParent.y.y) * factor, .size = screen / factor};
    // Goes last, since the assignment above replaces the whole transform.
    Owner().SetLocalPosition(screenToParent * (screen / 2.0f));
}
