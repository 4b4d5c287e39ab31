#pragma once

#include "Engine/Prelude.h"

class Camera;

// The older pinch zoom, the companion of Camera_Movement.
class Camera_Zoom : public Component {
public:
    inline static RunLocal<bool> IsZooming;

    // Change of the view's size for one pixel of pinch, and the fewest pixels in a frame that zoom.
    float zoomSpeed = 0.01f;
    float pinchThreshold = 0.5f;
    float minZoom = 5;
    float maxZoom = 20;
    // Keeps the spot between the fingers in place.
    bool compensateZoomCenter = true;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ZoomAround(Vec2 screenPoint, float pinchChange);

    Ref<Camera> cam;
    bool wasPinching = false;
};
