/*
 * Turns touches into camera pans and pinch zooms. OnFrame first checks that the camera may move,
 * then hands the fingers to the one-finger or two-finger handler, or glides when none is down. The
 * handlers shift the desired position, and Follow runs after them. A gesture that begins cancels a
 * scripted move and blocks selection, and the static flags let other code see what the fingers are
 * doing.
 */
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/CameraMath.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MoveToSelectedBase.h"
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"
#include "GamePlay/BaseBuilding/Selection/Camera_BaseLongPress.h"

DESCRIBE(Camera_TouchController, CameraPan) {
    FIELDS(soCommand_Player, zoomSpeed, pinchThreshold);
}

namespace {

// Pixels in a frame.
constexpr float smallestTwoFingerPan = 0.1f;

} // namespace

void Camera_TouchController::OnFrame() {
    // This returns before Glide and Follow, so an open panel also ends a glide.
    if (!soCommand_Player->Allowed_MoveCamera || soCommand_UiPanels->IsAnyPanelActive() ||
        soCommand_UiPanels->IsDraggingUI) {
        ResetGesture();
        return;
    }
    if (!IsFinite(desiredPosition))
        Halt();

    const Fingers fingers = Fingers::Down();
    // The block on selection is lifted here and not on release, because the code that handles the
    // release still has to see it.
    if (std::exchange(previousActiveTouchCount, fingers.count) == 0 && fingers.count > 0) {
        IsSelectionBlockedByCameraGesture = false;
        Halt();
    }
    if (fingers.count == 0) {
        ClearFingerFlags();
        Glide();
        return;
    }

    if (!fingers.AreOnTheMap())
        ClearFingerFlags();
    else if (fingers.count == 1)
        HandleOneFinger(fingers[0]);
    else
        HandleTwoFingers(fingers);
    Follow();
}

void Camera_TouchController::HandleOneFinger(const Touch& touch) {
    IsZooming = false;
    // When one of two fingers lifts, the other starts afresh: it must travel the whole threshold
    // from where it is now before it pans. ClearFingerFlags makes this happen once per change.
    if (wasTwoFingerGestureLastFrame || touch.pressedThisFrame) {
        ClearFingerFlags();
        singleStartTouchPos = touch.position;
        SyncDesiredPositionFromOutside();
        return;
    }
    if (!isDraggingSingle) {
        // While a long press is being held, its own threshold decides how far the finger may stray
        // before the touch becomes a drag.
        const float threshold =
            Camera_BaseLongPress::IsHoldInProgress ? Camera_BaseLongPress::ActiveMoveCancelThreshold : dragThreshold;
        if (glm::distance(touch.position, singleStartTouchPos) < threshold)
            return;
        BeginGesture();
        isDraggingSingle = true;
        IsCameraDragging = true;
        ClosePanelsAndDeselect();
    }
    // Only this frame's movement pans; the way to the threshold is not made up for.
    Pan(touch.delta);
    singleStartTouchPos = touch.position;
}

void Camera_TouchController::HandleTwoFingers(const Fingers& fingers) {
    // The first frame with two fingers only prepares the gesture. The flag is set after
    // ClearFingerFlags, which would wipe it, and the gesture would then begin anew on every frame.
    if (!wasTwoFingerGestureLastFrame) {
        BeginGesture();
        ClearFingerFlags();
        wasTwoFingerGestureLastFrame = true;
        SyncDesiredPositionFromOutside();
        return;
    }

    IsCameraDragging = glm::length(fingers.CenterMove()) > smallestTwoFingerPan;
    if (IsCameraDragging) {
        Pan(fingers.CenterMove());
        ClosePanelsAndDeselect();
    }
    IsZooming = std::abs(fingers.PinchChange()) >= pinchThreshold;
    if (IsZooming)
        ZoomAround(fingers.Center(), fingers.PinchChange());
}

void Camera_TouchController::ZoomAround(Vec2 screenPoint, float pinchChange) {
    // Fingers that part by 50 pixels at zoomSpeed 0.01 take a size of 10 to 9.5, which is closer
    // in.
    const float size = std::clamp(cam->orthographicSize - zoomSpeed * pinchChange, minZoom, maxZoom);
    desiredPosition = Clamped(desiredPosition + ResizeAround(*cam, screenPoint, size));
    // Set at once, so that position and size change in the same frame and the spot between the
    // fingers does not slip.
    Owner().SetWorldPosition(desiredPosition);
}

void Camera_TouchController::BeginGesture() {
    // A tween left running would go on writing the camera's position against the fingers.
    CancelAutoMoveIfNeeded(true);
    IsSelectionBlockedByCameraGesture = true;
}

// Without a running move nothing happens, even when clearInertia is true. CancelMove also syncs
// the desired position to where the tween stopped.
void Camera_TouchController::CancelAutoMoveIfNeeded(bool clearInertia) {
    const auto mover = GetComponent<Camera_MoveToSelectedBase>();
    if (!mover || !mover->IsMovingToBase())
        return;
    mover->CancelMove(true);
    if (clearInertia)
        Halt();
}

void Camera_TouchController::ClearFingerFlags() {
    isDraggingSingle = false;
    wasTwoFingerGestureLastFrame = false;
    IsCameraDragging = false;
    IsZooming = false;
}

void Camera_TouchController::ResetGesture() {
    ClearFingerFlags();
    IsSelectionBlockedByCameraGesture = false;
    // Fingers that are still down when the camera is allowed again then count as a new touch
    // sequence.
    previousActiveTouchCount = 0;
    Halt();
}

void Camera_TouchController::ForceResetTouchState() {
    ResetGesture();
    singleStartTouchPos = {};
    soCommand_UiPanels->IsDraggingUI = false;
    SoCommand_UiPanels::setDrag(false);
}

// Fingers may lift unseen while the game is paused or out of focus, so the touch state is dropped
// instead of resumed.
void Camera_TouchController::OnPaused(bool paused) {
    if (paused)
        ForceResetTouchState();
}

void Camera_TouchController::OnFocusChanged(bool focused) {
    if (!focused)
        ForceResetTouchState();
}
