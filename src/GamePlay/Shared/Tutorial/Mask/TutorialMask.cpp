/*
 * Tests the markers' stencil bit while its graphic is drawn, and decides apart from that, by
 * blocksRaycasts, which touches the graphic takes.
 */
#include "GamePlay/Shared/Tutorial/Mask/TutorialMask.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(TutorialMask, Component) {
    FIELDS(clearMask, invert, blocksRaycasts);
}

Material TutorialMask::ModifyMaterial(const Material& base) {
    constexpr int bit = TutorialObject::stencilBit;
    auto& popMaterial = GetComponent<Graphic>()->popMaterial;
    // Drops the one from an earlier call, which would otherwise stay after clearMask is turned
    // off.
    popMaterial.reset();
    // Only bit 128 is in the write mask, so the zeroing leaves the lower bits to the masks around
    // it.
    if (clearMask)
        popMaterial = base.WithStencil(
            {.reference = bit, .operation = Stencil::Operation::Zero, .writesColor = false, .writeMask = bit});
    return base.WithStencil({.reference = bit,
                             .comparison = invert ? Stencil::Comparison::Equal : Stencil::Comparison::NotEqual,
                             .readMask = bit,
                             .writeMask = 0});
}

bool TutorialMask::TakesTouchAt(Vec2 screenPoint) {
    return guard.Ask([&] {
        if (blocksRaycasts == BlocksRaycasts::OutsideEnabledTutorialObjects)
            return !TutorialObject::IsAnyAt(screenPoint, true);
        return blocksRaycasts == BlocksRaycasts::All;
    });
}

void TutorialMask::OnDisabled() {
    if (const auto graphic = GetComponent<Graphic>())
        graphic->popMaterial.reset();
}
