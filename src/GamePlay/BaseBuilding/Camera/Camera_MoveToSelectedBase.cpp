#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"

DESCRIBE(Camera_MoveToSelectedBase, Component) {
    FIELDS(defaultOffsetY, moveDuration, moveEase);
}

void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos) {
    MoveCameraOnThisBase(basePos, defaultOffsetY);
}

void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos, float offsetY) {
    Move(basePos - Vec2(0, offsetY), moveDuration);
}

void Camera_MoveToSelectedBase::MoveCameraOnThisBase(Vec2 basePos, int duration) {
    Move(basePos - Vec2(0, defaultOffsetY), static_cast<float>(duration));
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
    CancelMove(false);
    if (const auto limiter = GetComponent<Camera_MovementLimiter>())
        destination = limiter->ClampPosition(destination);
    const auto place = [this](Vec2 position) {
        Owner().SetWorldPosition(position);
        SyncTouchController();
    };
    currentTween = Tween::Between(this, Owner().WorldPosition(), destination, seconds, place).Eased(moveEase);
}

void Camera_MoveToSelectedBase::SyncTouchController() {
    if (auto* touchController = Owner().Peek<Camera_TouchController>())
        touchController->SyncDesiredPositionFromOutside();
}
