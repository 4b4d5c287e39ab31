#include "Engine/Render/Camera.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"

namespace {

struct MainCamera {
    Ref<Camera> camera;
};

// A camera counts even before its own OnEnabled, so that others can find it while a scene is being created.
bool IsOn(const Camera* camera) {
    return camera && camera->IsEnabled() && camera->Owner().IsActiveInHierarchy();
}

} // namespace

DESCRIBE(Camera, Component) {
    FIELDS(orthographicSize, backgroundColor);
}

Ref<Camera> Camera::Main() {
    Ref<Camera>& main = Service<MainCamera>().camera;
    const auto hasCamera = [&](const GameObject& object) { return IsOn((main = object.Peek<Camera>()).Get()); };
    return IsOn(main.Get()) || Scene::Root().Any(hasCamera) ? main : nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = Service<Screen>().size;
    return size.x / size.y;
}

Affine Camera::WorldToScreen() const {
    const Vec2 half = Service<Screen>().size / 2.0f;
    const float zoom = half.y / orthographicSize;
    return Affine::Placing(half, 0, Vec2(zoom)) * Affine{.origin = -Owner().WorldPosition()};
}
