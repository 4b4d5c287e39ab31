/*
 * Provides the smoothing step and the zoom anchoring for camera movement.
 */
#include "GamePlay/BaseBuilding/Camera/CameraMath.h"

#include "Engine/Render/Camera.h"

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float seconds) {
    // At smoothTime 0.08 the stiffness is 25, and 0.02 seconds shrink a resting offset of 1 to
    // about 0.91.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + offset * stiffness) * seconds;
    const Vec2 newOffset = (offset + drift) * decay;
    // A negative product means the step passed the target, so it ends there at rest.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return target + newOffset;
}

Vec2 ResizeAround(Camera& camera, Vec2 screenPoint, float size) {
    const Vec2 before = camera.ScreenToWorldPoint(screenPoint);
    camera.orthographicSize = size;
    // Added to the camera's position, this undoes the shift.
    return before - camera.ScreenToWorldPoint(screenPoint);
}
