/*
 * Cuts drawing to a graphic's shape with the stencil buffer. ModifyMaterial makes the graphic set
 * the bit of its own level, and leaves in popMaterial a second material that clears the same bit
 * again. DepthOf decides which bits are tested.
 */
#include "Engine/Ui/Mask.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"

DESCRIBE(Mask, Component) {
    FIELDS(showMaskGraphic);
}

int Mask::DepthOf(const GameObject& object) {
    const Ref<GameObject> parent = object.Parent();
    const auto* canvas = object.Peek<Canvas>();
    if (!parent || (canvas && canvas->overrideSorting))
        return 0;
    const auto* mask = parent->Peek<Mask>();
    return DepthOf(*parent) + (mask && mask->IsMasking() ? 1 : 0);
}

Stencil Mask::Inside(int depth) {
    // Depth 2 gives binary 11, so both outer masks must have marked the pixel; eight bits are the
    // most.
    const int bits = (1 << std::min(depth, 8)) - 1;
    return {.reference = bits, .comparison = Stencil::Comparison::Equal, .readMask = bits, .writeMask = 0};
}

bool Mask::IsMasking() const {
    const auto* graphic = Owner().Peek<Graphic>();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled();
}

Material Mask::ModifyMaterial(const Material& base) {
    const int depth = DepthOf(Owner());
    Stencil rule = Inside(depth);
    rule.operation = Stencil::Operation::Replace;
    rule.writeMask = Inside(depth + 1).reference & ~rule.reference;
    rule.writesColor = false;
    GetComponent<Graphic>()->popMaterial = base.WithStencil(rule);

    // The reference gains the new bit while the read mask keeps to the outer ones, so the test
    // passes where the new bit is not yet set.
    rule.reference |= rule.writeMask;
    rule.writesColor = showMaskGraphic;
    return base.WithStencil(rule);
}

bool Mask::TakesTouchAt(Vec2 screenPoint) {
    return ContainsScreenPoint(Owner(), screenPoint);
}

void Mask::OnDisabled() {
    if (auto* graphic = Owner().Peek<Graphic>())
        graphic->popMaterial.reset();
}
