#pragma once

#include "Engine/Prelude.h"

class Camera;

// Knows where the camera may go without showing anything beyond the map.
class Camera_MovementLimiter : public Component {
public:
    float mapMinX = -20;
    float mapMaxX = 20;
    float mapMinY = -20;
    float mapMaxY = 20;

    // On an axis along which the map is smaller than the view, it gives the map's centre.
    Vec2 ClampPosition(Vec2 target) const;

protected:
    void OnCreated() override;

private:
    Ref<Camera> cam;
};
