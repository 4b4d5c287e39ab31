/*
 * Pans the camera with one or two fingers and lets it glide once they are lifted. A single finger
 * must first travel dragThreshold, while two fingers pan at once. Both ways meet in Drag, which on
 * its first movement takes over the camera's present position, closes the panels and deselects.
 */
#include "GamePlay/BaseBuilding/Camera/Camera_Movement.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"

DESCRIBE(Camera_Movement, CameraPan) {
    FIELDS(twoFingerPanMultiplier);
}

void Camera_Movement::OnCreated() {
    CameraPan::OnCreated();
    if (!cam)
        Log::Error("[Camera_Movement] There is no main camera.");
    if (!limiter)
        Log::Error("[Camera_Movement] {} has no Camera_MovementLimiter.", Owner().name);
}

void Camera_Movement::OnFrame() {
    if (!cam || soCommand_UiPanels->IsDraggingUI) {
        IsCameraDragging = false;
        Halt();
        return;
    }
    const Fingers fingers = Fingers::Down();
    // Only the first finger of a touch sequence stops the glide; a second one joining it does not.
    if (std::exchange(previousTouchCount, fingers.count) == 0 && fingers.count > 0)
        Halt();
    if (fingers.count == 0) {
        IsCameraDragging = false;
        Glide();
        return;
    }
    if (!fingers.AreOnTheMap())
        return;

    if (fingers.count == 1)
        HandleOneFinger(fingers[0]);
    else
        Drag(fingers.CenterMove() * twoFingerPanMultiplier);
    Follow();
}

// Once a drag is on, the threshold no longer counts, so a finger left over from a two-finger pan
// goes on panning.
void Camera_Movement::HandleOneFinger(const Touch& touch) {
    if (touch.pressedThisFrame)
        startTouchPos = touch.position;
    else if (IsCameraDragging || glm::distance(touch.position, startTouchPos) >= dragThreshold)
        Drag(touch.delta);
}

// A resting finger must not start a drag, since that would close the panels.
void Camera_Movement::Drag(Vec2 screenDelta) {
    if (screenDelta == Vec2())
        return;
    if (!IsCameraDragging) {
        IsCameraDragging = true;
        SyncDesiredPositionFromOutside();
        ClosePanelsAndDeselect();
    }
    Pan(screenDelta);
}
