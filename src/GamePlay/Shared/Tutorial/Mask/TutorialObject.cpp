/*
 * Spreads a marker over the graphics below it, finds out whether a point meets a marker, and
 * writes the marker's stencil bit. The markers that ApplyIncludeChildren makes belong to their
 * maker, which retires them when it is disabled or gathers them anew.
 */
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Mask.h"

namespace {

template <class Test>
bool HasMarker(const GameObject& object, Test test) {
    return std::ranges::any_of(object.Components(), [&](const auto& component) {
        const auto* marker = dynamic_cast<const TutorialObject*>(component.get());
        return marker && test(*marker);
    });
}

} // namespace

DESCRIBE(TutorialObject, Component) {
    FIELDS(showGraphics, includeChildren);
    OPERATIONS(ApplyIncludeChildren, ConfigureAsSpriteHoleProxy);
}

void TutorialObject::ApplyIncludeChildren() {
    ClearOwnedChildTutorialObjects();
    if (!includeChildren || !IsActiveAndEnabled() || isHoleProxy)
        return;
    // A graphic whose object has a live marker already is passed over, and that marker is not
    // owned from here. Retired ones do not count, so the graphics that were released just above
    // get new markers even while the old ones are still attached.
    for (const Ref<Graphic>& graphic : Owner().GetComponentsInChildren<Graphic>())
        if (!HasMarker(graphic->Owner(), [](const TutorialObject& marker) { return !marker.retired; }))
            ownedChildTutorialObjects.push_back(graphic->Owner().AddComponent<TutorialObject>());
}

void TutorialObject::ClearOwnedChildTutorialObjects() {
    for (const Ref<TutorialObject>& marker : std::exchange(ownedChildTutorialObjects, {}))
        if (marker)
            marker->Retire();
}

std::vector<Ref<SpriteRenderer>> TutorialObject::GetSpriteRenderersForHoles() const {
    std::vector<Ref<SpriteRenderer>> renderers;
    if (includeChildren)
        renderers = Owner().GetComponentsInChildren<SpriteRenderer>();
    else if (!GetComponent<Graphic>())
        renderers = {GetComponent<SpriteRenderer>()};
    std::erase_if(renderers, [](const Ref<SpriteRenderer>& renderer) { return !renderer || !renderer->IsEnabled(); });
    return renderers;
}

void TutorialObject::ConfigureAsSpriteHoleProxy() {
    showGraphics = false;
    includeChildren = false;
    isHoleProxy = true;
}

void TutorialObject::Retire() {
    // A marker can be reached twice, through its owner and through HideTutorial's list. Only the
    // first call does the work.
    if (std::exchange(retired, true))
        return;
    SetEnabled(false);
    Destroy();
}

bool TutorialObject::IsAnyAt(Vec2 screenPoint, bool countProxies) {
    return std::ranges::any_of(Pointer::RaycastAll(screenPoint), [&](const Ref<GameObject>& hit) {
        return HasMarker(*hit, [&](const TutorialObject& marker) {
            return marker.IsActiveAndEnabled() && (countProxies || !marker.isHoleProxy);
        });
    });
}

Material TutorialObject::ModifyMaterial(const Material& base) {
    if (SuppressStencilWrite && !isHoleProxy)
        return base;
    const int masks = Mask::Inside(Mask::DepthOf(Owner())).readMask;
    // If masks is 3, the reference is 131. The test compares the lower two bits alone, so it
    // passes only inside those masks, and the write touches bit 128 and leaves theirs as they are.
    return base.WithStencil({.reference = masks | stencilBit,
                             .operation = Stencil::Operation::Replace,
                             .comparison = masks ? Stencil::Comparison::Equal : Stencil::Comparison::Always,
                             .writesColor = showGraphics,
                             .readMask = masks,
                             .writeMask = stencilBit});
}
