/*
 * Keeps the camera's view within the map's rectangle by limiting where its middle may stand.
 * Without a main camera, positions come back unchanged.
 */
#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"

DESCRIBE(Camera_MovementLimiter, Component) {
    FIELDS(mapMinX, mapMaxX, mapMinY, mapMaxY);
}

namespace {

// On a map from -20 to 20 with halfView 8, the middle may stand from -12 to 12, so 15 becomes 12.
// With halfView 25 the limits cross (5 and -5), which std::clamp does not allow, so the map's
// centre, 0, is used.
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
    return cam ? ClampPosition(target, cam->orthographicSize) : target;
}

Vec2 Camera_MovementLimiter::ClampPosition(Vec2 target, float size) const {
    if (!cam)
        return target;
    return {KeepInside(target.x, size * cam->Aspect(), mapMinX, mapMaxX), KeepInside(target.y, size, mapMinY, mapMaxY)};
}

// With the middle at y - b s, the view's bottom y - (b + 1) s must stay on the map.
float Camera_MovementLimiter::LargestSizeReaching(float y, float viewsBelow) const {
    // The view's bottom is then not below y, so the size has no upper limit for a y on the map.
    if (viewsBelow + 1 <= 0)
        return std::numeric_limits<float>::infinity();
    // For y -14, mapMinY -20 and viewsBelow 0.2 this gives 6 / 1.2 = 5: the middle stands at -15
    // and the view ends at -20.
    return std::max((y - mapMinY) / (viewsBelow + 1), 0.0f);
}
