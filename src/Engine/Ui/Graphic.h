#pragma once

#include <optional>

#include "Engine/Render/Drawable.h"

// A piece of interface that fills its object's rectangle, and can be touched there.
class Graphic : public Drawable {
public:
    bool raycastTarget = true;
    // A material modifier sets this to have the graphic drawn once more after its children, to undo its stencil.
    std::optional<Material> popMaterial;
};

// For a component that changes how the graphic on its object is drawn. The enabled ones are asked in component order
// each time that it is drawn, so there is nothing to mark as changed and nothing to release.
class MaterialModifier {
public:
    virtual ~MaterialModifier() = default;
    virtual Material ModifyMaterial(const Material& base) = 0;
};
