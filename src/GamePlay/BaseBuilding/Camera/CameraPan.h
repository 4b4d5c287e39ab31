#pragma once

#include "Engine/Prelude.h"

class Camera;
class Camera_MovementLimiter;
class SoCommand_BaseSelected;
class SoCommand_UiPanels;

// What the pan controllers share: fingers push a target about inside the map, the camera follows it, and both glide on
// after the fingers lift.
class CameraPan : public Component {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    // World units for one pixel of finger movement, before the zoom's multiplier.
    float baseMoveSpeed = 0.01f;
    // Pixels that a single finger must move before it pans.
    float dragThreshold = 15;
    // The rate at which the camera closes on its target, per second.
    float dragFollowSpeed = 20;
    float minZoom = 5;
    float maxZoom = 20;
    // The multipliers at maxZoom and at minZoom.
    float minMoveMultiplier = 0.3f;
    float maxMoveMultiplier = 1;
    // The glide: its smoothing in seconds, its decay per second, and the speed below which it stops.
    float smoothTime = 0.08f;
    float inertiaDamping = 3;
    float stopInertiaThreshold = 1;

    // For whoever has moved the camera by other means: the target becomes the place where it now is.
    void SyncDesiredPositionFromOutside();

protected:
    void OnCreated() override;

    void ClosePanelsAndDeselect();

    // Moves the target against this frame's finger movement, and takes that as the speed to glide on with.
    void Pan(Vec2 screenDelta);
    // A frame with fingers down, and a frame without.
    void Follow();
    void Glide();
    // Ends the glide and leaves the camera where it is.
    void Halt();
    Vec2 Clamped(Vec2 position) const;

    Ref<Camera> cam;
    Ref<Camera_MovementLimiter> limiter;
    Vec2 desiredPosition{};
    Vec2 inertiaVelocity{};

private:
    float MoveMultiplier() const;

    Vec2 currentVelocity{};
};
