#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"

DESCRIBE(Camera_MovementLimiter, Component) {
    FIELDS(mapMinX, mapMaxX, mapMinY, mapMaxY);
}

namespace {

float KeepInside(float center, float halfView, float mapMin, float mapMax) {
    const float low = mapMin + halfView;
    const float high = mapMax - halfView;
    return low > high ? (mapMin + mapMax) / 2 : std::clamp(center, low, high);
}

} // namespace

void Camera_MovementLimiter::OnCreated() {
    cam = Camera::Main();
}

Vec2 Camera_MovementLimiter::ClampPosition(Vec2 target) const {
    if (!cam)
        return target;
    return {KeepInside(target.x, cam->orthographicSize * cam->Aspect(), mapMinX, mapMaxX),
            KeepInside(target.y, cam->orthographicSize, mapMinY, mapMaxY)};
}
