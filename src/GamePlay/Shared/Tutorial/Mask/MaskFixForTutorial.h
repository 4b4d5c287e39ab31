#pragma once

#include "Engine/Prelude.h"
#include "Engine/Ui/Graphic.h"

// Keeps the Mask before it on its object away from the stencil's top bit, which is the tutorial's.
class MaskFixForTutorial : public Component, public MaterialModifier {
public:
    Material ModifyMaterial(const Material& base) override;
};
