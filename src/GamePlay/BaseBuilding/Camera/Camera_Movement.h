#pragma once

#include "GamePlay/BaseBuilding/Camera/CameraPan.h"

struct Touch;

// The older pan controller, which leaves zooming to Camera_Zoom. A camera with Camera_TouchController needs neither.
class Camera_Movement : public CameraPan {
public:
    inline static RunLocal<bool> IsCameraDragging;

    float twoFingerPanMultiplier = 1.2f;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void HandleOneFinger(const Touch& touch);
    void Drag(Vec2 screenDelta);

    Vec2 startTouchPos{};
    int previousTouchCount = 0;
};
