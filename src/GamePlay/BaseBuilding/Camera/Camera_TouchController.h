#pragma once

#include "GamePlay/BaseBuilding/Camera/CameraPan.h"

class SoCommand_Player;
struct Fingers;
struct Touch;

// The village camera: one or two fingers pan it, and a pinch zooms around its centre.
class Camera_TouchController : public CameraPan {
public:
    // Both are cleared whenever no finger is down.
    inline static RunLocal<bool> IsCameraDragging;
    inline static RunLocal<bool> IsZooming;
    // The touch sequence has become a camera gesture, so its release must select nothing. It stays set until the next
    // sequence begins.
    inline static RunLocal<bool> IsSelectionBlockedByCameraGesture;

    Ref<SoCommand_Player> soCommand_Player;
    // Change of the view's size for one pixel of pinch, and the fewest pixels in a frame that zoom.
    float zoomSpeed = 0.01f;
    float pinchThreshold = 1.5f;

    // Stops a scripted move, if one is running.
    void CancelAutoMoveIfNeeded(bool clearInertia);
    // Forgets all fingers, and any interface drag as well.
    void ForceResetTouchState();

protected:
    void OnFrame() override;
    void OnPaused(bool paused) override;
    void OnFocusChanged(bool focused) override;

private:
    void HandleOneFinger(const Touch& touch);
    void HandleTwoFingers(const Fingers& fingers);
    void BeginGesture();
    void ClearFingerFlags();
    void ResetGesture();
    void ZoomAround(Vec2 screenPoint, float pinchChange);

    bool isDraggingSingle = false;
    bool wasTwoFingerGestureLastFrame = false;
    Vec2 singleStartTouchPos{};
    int previousActiveTouchCount = 0;
};
