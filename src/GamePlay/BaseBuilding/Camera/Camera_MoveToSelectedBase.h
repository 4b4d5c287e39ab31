#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

// Glides the camera to a point below a base, which leaves the base clear of the panels at the bottom of the screen.
class Camera_MoveToSelectedBase : public Component {
public:
    float defaultOffsetY = 3.5f;
    float moveDuration = 1;
    Ease moveEase = Ease::OutCubic;
    // Where a selected base's name stands, as a share of the screen's height from its bottom, at every zoom: the panels
    // that a selection opens stay below it.
    float selectedNameHeight = 0.6f;

    void MoveCameraOnThisBase(Vec2 basePos);
    void MoveCameraOnThisBase(Vec2 basePos, float offsetY);
    // The duration is in whole seconds.
    void MoveCameraOnThisBase(Vec2 basePos, int duration);

    // Brings the point to the given share of the screen's height, in the middle across, zooming in as far as the map's
    // bottom edge requires. Near the top edge the point may stand higher.
    void MoveCameraToShow(Vec2 point, float heightShare);

    bool IsMovingToBase() const;
    // Stops where it is.
    void CancelMove(bool syncTouchController);

private:
    void Move(Vec2 destination, float seconds);
    void MoveAndZoom(Vec2 destination, float size, float seconds);
    void SyncTouchController();

    Tween currentTween;
};
