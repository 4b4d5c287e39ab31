/*
 * Gives the graphic a material that pushes the mask's bit onto the stencil, and a popMaterial that
 * takes it off again.
 */
#include "GamePlay/Shared/Tutorial/Mask/MaskFixForTutorial.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Mask.h"

DESCRIBE(MaskFixForTutorial, Component) {}

Material MaskFixForTutorial::ModifyMaterial(const Material& base) {
    const auto mask = GetComponent<Mask>();
    if (!mask || !mask->IsMasking())
        return base;
    const int depth = Mask::DepthOf(Owner());
    // Depths 0 to 6 use bits 1 to 64. Depth 7 would need bit 128.
    if (depth >= 7) {
        Log::Warning("Attempting to use a stencil mask with depth > 7: {}", Owner().Path());
        return base;
    }

    // At depth 2 outerBits is 3 and allBits is 7: the push draws where the lower two bits are 3
    // and writes 7, and the pop puts 3 back.
    const int outerBits = (1 << depth) - 1;
    const int allBits = outerBits | 1 << depth;
    const Stencil push{.reference = allBits,
                       .operation = Stencil::Operation::Replace,
                       .comparison = depth == 0 ? Stencil::Comparison::Always : Stencil::Comparison::Equal,
                       .writesColor = mask->showMaskGraphic,
                       .readMask = depth == 0 ? 255 : outerBits,
                       .writeMask = allBits};
    Stencil pop = push;
    pop.writesColor = false;
    if (depth == 0)
        pop.operation = Stencil::Operation::Zero;
    else
        pop.reference = outerBits;

    GetComponent<Graphic>()->popMaterial = base.WithStencil(pop);
    return base.WithStencil(push);
}
