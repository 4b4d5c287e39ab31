/*
 * Zooms the main camera by pinching, while Camera_Movement does the panning. A pinch counts from
 * its second frame on, and only when it changes by at least pinchThreshold pixels. After a zoom
 * that shifts the camera, the pan is told of the new position.
 */
#include "GamePlay/BaseBuilding/Camera/Camera_Zoom.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/CameraMath.h"
#include "GamePlay/BaseBuilding/Camera/Camera_Movement.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"

DESCRIBE(Camera_Zoom, Component) {
    FIELDS(zoomSpeed, pinchThreshold, minZoom, maxZoom, compensateZoomCenter);
}

void Camera_Zoom::OnCreated() {
    cam = Camera::Main();
    if (!cam)
        Log::Error("[Camera_Zoom] There is no main camera.");
}

void Camera_Zoom::OnFrame() {
    const Fingers fingers = Fingers::Down();
    const bool isPinching = cam && fingers.count == 2 && fingers.AreOnTheMap();
    // std::exchange stands on the left so that wasPinching is updated on every frame. For a pinch
    // lasting three frames, isArmed is false, true, true.
    const bool isArmed = std::exchange(wasPinching, isPinching) && isPinching;
    IsZooming = isArmed && std::abs(fingers.PinchChange()) >= pinchThreshold;
    if (IsZooming)
        ZoomAround(fingers.Center(), fingers.PinchChange());
}

void Camera_Zoom::ZoomAround(Vec2 screenPoint, float pinchChange) {
    const float size = std::clamp(cam->orthographicSize - zoomSpeed * pinchChange, minZoom, maxZoom);
    const Vec2 shift = ResizeAround(*cam, screenPoint, size);
    // The view has been resized by now; only the shift that would hold the spot between the
    // fingers is dropped.
    if (!compensateZoomCenter)
        return;

    GameObject& view = cam->Owner();
    const Vec2 position = view.WorldPosition() + shift;
    // The limiter and the pan are looked up on the main camera's object, which need not be this
    // component's own.
    const auto limiter = view.GetComponent<Camera_MovementLimiter>();
    view.SetWorldPosition(limiter ? limiter->ClampPosition(position) : position);
    // Or the pan would pull the camera back to its old target.
    if (const auto pan = view.GetComponent<Camera_Movement>())
        pan->SyncDesiredPositionFromOutside();
}
