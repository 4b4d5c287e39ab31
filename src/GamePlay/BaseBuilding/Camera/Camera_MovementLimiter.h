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
    // The same for a view of another size.
    Vec2 ClampPosition(Vec2 target, float size) const;
    // The largest view size at which the camera's middle may stand so many view sizes below the height y without
    // showing what lies below the map.
    float LargestSizeReaching(float y, float viewsBelow) const;

protected:
    void OnCreated() override;

private:
    Ref<Camera> cam;
};
