#pragma once

#include <vector>

#include "Engine/Ui/Graphic.h"

// For a component that decides where the graphics at and below its object can be touched, down to any canvas that
// overrides sorting. It is asked only while it is enabled, and may raycast in its turn.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // False lets the touch through to what lies behind.
    virtual bool TakesTouchAt(Vec2 screenPoint) = 0;
};

// The graphics on canvases that a touch at this point would meet, the frontmost first. Being transparent does not keep
// a graphic out.
std::vector<Ref<Graphic>> RaycastUi(Vec2 screenPoint);
