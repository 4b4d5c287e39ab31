#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/GameObject.h"

class DrawList;

// Anything that is seen. Below a canvas it is drawn in hierarchy order. Elsewhere it is drawn through the main camera:
// by sorting order, then from the top of the world down, then in hierarchy order.
class Drawable : public Component {
public:
    Color color;
    int sortingOrder = 0;
    Material material;

    // Adds its geometry, in its object's own space: the list's pen already holds that space, the material, the clip
    // and the canvas groups' alpha, but not `color`. Frames may pass undrawn, so nothing else may depend on this call.
    virtual void Draw(DrawList& list) = 0;
};
