#pragma once

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiRaycast.h"

// Nothing below its object is drawn outside the shape of the object's graphic, or touched outside its rectangle.
// Each level of nesting takes one stencil bit, from the lowest up. Where a rectangle will do, RectMask is cheaper.
class Mask : public Component, public MaterialModifier, public RaycastFilter {
public:
    bool showMaskGraphic = true;

    // How many masks the object is inside, up to the nearest canvas that overrides sorting. Its own does not count.
    static int DepthOf(const GameObject& object);
    // Draws only inside that many nested masks.
    static Stencil Inside(int depth);

    // It is enabled, and so is a graphic beside it.
    bool IsMasking() const;

    Material ModifyMaterial(const Material& base) override;
    bool TakesTouchAt(Vec2 screenPoint) override;

protected:
    void OnDisabled() override;
};
