/*
 * Moves the camera with one tween at a time, which carries position and view size together. The
 * public moves only work out a destination; MoveAndZoom then ends a running tween, clamps the
 * destination to the map and starts the new one. Each step of the tween also tells the touch
 * controller where the camera is, so that a pan can take over from there.
 */
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/CameraPan.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"

DESCRIBE(Camera_MoveToSelectedBase, Component) {
    FIELDS(defaultOffsetY, moveDuration, moveEase, selectedNameHeight);
}

void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos) {
    MoveCameraOnThisBase(basePos, defaultOffsetY);
}

void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos, float offsetY) {
    Move(basePos - Vec2(0, offsetY), moveDuration);
}

// An int as second argument picks this overload: 3 is a move of 3 seconds, while 3.0f is an offset
// of 3 units.
void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos, int duration) {
    Move(basePos - Vec2(0, defaultOffsetY), static_cast<float>(duration));
}

void Camera_MoveToSelectedBase::MoveCameraToShow(Vec2 point, float heightShare) {
    const auto camera = GetComponent<Camera>();
    // orthographicSize is half the view's height. With heightShare 0.6, below is 0.2: at size 10
    // the middle goes 2 units under the point, which then stands 12 of 20 units up.
    float size = camera->orthographicSize;
    // The camera's middle lies this many view sizes below the point.
    const float below = 2 * heightShare - 1;
    if (const auto limiter = GetComponent<Camera_MovementLimiter>()) {
        size = std::min(size, limiter->LargestSizeReaching(point.y, below));
        // The limiter answers 0 for a point on the map's bottom edge, so the pan's closest zoom is
        // the floor.
        if (const auto* pan = Owner().Peek<CameraPan>())
            size = std::max(size, pan->minZoom);
    }
    MoveAndZoom({point.x, point.y - below * size}, size, moveDuration);
}

bool Camera_MoveToSelectedBase::IsMovingToBase() const {
    return currentTween.IsPlaying();
}

void Camera_MoveToSelectedBase::CancelMove(bool syncTouchController) {
    currentTween.Kill();
    if (syncTouchController)
        SyncTouchController();
}

void Camera_MoveToSelectedBase::Move(Vec2 destination, float seconds) {
    MoveAndZoom(destination, GetComponent<Camera>()->orthographicSize, seconds);
}

void Camera_MoveToSelectedBase::MoveAndZoom(Vec2 destination, float size, float seconds) {
    // Otherwise two tweens would write the camera's position at once.
    CancelMove(false);
    // Clamped for the size at the end of the move: a smaller view may go nearer to the map's
    // edges.
    if (const auto limiter = GetComponent<Camera_MovementLimiter>())
        destination = limiter->ClampPosition(destination, size);
    const Vec2 start = Owner().WorldPosition();
    const float startSize = GetComponent<Camera>()->orthographicSize;
    const auto place = [this, start, destination, startSize, size](float progress) {
        GetComponent<Camera>()->orthographicSize = Lerp(startSize, size, progress);
        Owner().SetWorldPosition(Lerp(start, destination, progress));
        SyncTouchController();
    };
    currentTween = Tween::Between(this, 0.0f, 1.0f, seconds, place).Eased(moveEase);
}

void Camera_MoveToSelectedBase::SyncTouchController() {
    if (auto* touchController = Owner().Peek<Camera_TouchController>())
        touchController->SyncDesiredPositionFromOutside();
}
