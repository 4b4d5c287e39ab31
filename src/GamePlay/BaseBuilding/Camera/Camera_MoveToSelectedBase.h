#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

// Glides the camera to a point below a base, which leaves the base clear of the panels at the bottom of the screen.
class Camera_MoveToSelectedBase : public Component {
public:
    float defaultOffsetY = 3.5f;
    float moveDuration = 1;
    Ease moveEase = Ease::OutCubic;

    void MoveCameraOnThisBase(Vec2 basePos);
    void MoveCameraOnThisBase(Vec2 basePos, float offsetY);
    // The duration is in whole seconds.
    void MoveCameraOnThisBase(Vec2 basePos, int duration);

    bool IsMovingToBase() const;
    // Stops where it is.
    void CancelMove(bool syncTouchController);

private:
    void Move(Vec2 destination, float seconds);
    void SyncTouchController();

    Tween currentTween;
};
