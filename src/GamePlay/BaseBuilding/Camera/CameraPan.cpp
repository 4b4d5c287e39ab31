/*
 * Moves the camera towards a target kept inside the map when there is a limiter. While fingers are
 * down, Pan shifts the target and Follow closes on it; afterwards Glide carries the target on at
 * the last speed until that decays. Halt and SyncDesiredPositionFromOutside bring the target back
 * to the camera, so an old one cannot drag it away.
 */
#include "GamePlay/BaseBuilding/Camera/CameraPan.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Camera/CameraMath.h"
#include "GamePlay/BaseBuilding/Camera/Camera_MovementLimiter.h"

DESCRIBE(CameraPan, Component) {
    FIELDS(soCommand_BaseSelected, soCommand_UiPanels, baseMoveSpeed, dragThreshold, dragFollowSpeed, minZoom, maxZoom,
           minMoveMultiplier, maxMoveMultiplier, smoothTime, inertiaDamping, stopInertiaThreshold);
}

namespace {

constexpr float shortestFrame = 0.0001f;
constexpr float slowestGlide = 0.01f;

} // namespace

void CameraPan::OnCreated() {
    cam = Camera::Main();
    limiter = GetComponent<Camera_MovementLimiter>();
    SyncDesiredPositionFromOutside();
}

void CameraPan::SyncDesiredPositionFromOutside() {
    desiredPosition = Owner().WorldPosition();
    currentVelocity = {};
}

void CameraPan::ClosePanelsAndDeselect() {
    soCommand_UiPanels->Open_DefualtPanel();
    // The flag is cleared before the call, so one selection is deselected once.
    if (std::exchange(soCommand_BaseSelected->IsBaseSelected, false))
        soCommand_BaseSelected->DeselecetBase();
}

void CameraPan::Pan(Vec2 screenDelta) {
    const Vec2 move = -screenDelta * baseMoveSpeed * MoveMultiplier();
    desiredPosition = Clamped(desiredPosition + move);
    // Taken from the move before clamping, with a floor on the frame time so that a zero delta
    // does not divide.
    inertiaVelocity = move / std::max(Time::Delta(), shortestFrame);
}

float CameraPan::MoveMultiplier() const {
    // With the defaults, size 12.5 is halfway, 0.5, and gives a multiplier of 0.65. Equal limits
    // would divide by zero.
    const float zoomedOut = minZoom == maxZoom ? 0 : Clamp01((cam->orthographicSize - minZoom) / (maxZoom - minZoom));
    return Lerp(maxMoveMultiplier, minMoveMultiplier, zoomedOut);
}

void CameraPan::Follow() {
    // The clamp keeps a long frame from overshooting: at rate 20, a frame of 0.05 seconds or more
    // lands on the target.
    Owner().SetWorldPosition(Lerp(Owner().WorldPosition(), desiredPosition, Clamp01(dragFollowSpeed * Time::Delta())));
}

void CameraPan::Glide() {
    if (glm::length(inertiaVelocity) < slowestGlide)
        return;
    const float seconds = Time::Delta();
    desiredPosition = Clamped(desiredPosition + inertiaVelocity * seconds);
    Owner().SetWorldPosition(
        SmoothDamp(Owner().WorldPosition(), desiredPosition, currentVelocity, smoothTime, seconds));
    inertiaVelocity *= 1 - Clamp01(inertiaDamping * seconds);
    if (glm::length(inertiaVelocity) < stopInertiaThreshold)
        inertiaVelocity = {};
}

void CameraPan::Halt() {
    inertiaVelocity = {};
    SyncDesiredPositionFromOutside();
}

Vec2 CameraPan::Clamped(Vec2 position) const {
    return limiter ? limiter->ClampPosition(position) : position;
}
