/*
 * Finds the graphics under a screen point in two passes. The draw order, walked backwards, gives
 * those whose clip and rectangle contain the point; then the filters on each hit's object and its
 * ancestors may strike it out.
 */
#include "Engine/Ui/UiRaycast.h"

#include <ranges>

#include "Engine/Core/Service.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/DrawOrder.h"

namespace {

bool PassesFilters(const GameObject& object, Vec2 screenPoint) {
    // By index, as a filter may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* filter = component.As<RaycastFilter>();
        if (filter && component.IsActiveAndEnabled() && !filter->TakesTouchAt(screenPoint))
            return false;
    }
    const auto* canvas = object.Peek<Canvas>();
    const Ref<GameObject> parent = object.Parent();
    // The climb ends at the root or at a canvas that overrides sorting, whose own filters have
    // been asked by then.
    return !parent || (canvas && canvas->overrideSorting) || PassesFilters(*parent, screenPoint);
}

bool IsUnder(const DrawOrder::Entry& entry, Vec2 screenPoint) {
    // The clip is tested in screen space, but the rectangle is local, so the point goes back
    // through the inverse transform.
    return entry.touchable && (!entry.clip || entry.clip->Contains(screenPoint)) &&
           entry.drawable->Owner().LocalRect().Contains(entry.toScreen.Inverse() * screenPoint);
}

} // namespace

std::vector<Ref<Graphic>> RaycastUi(Vec2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    for (const DrawOrder::Entry* entry : Service<DrawOrder>().CollectOnCanvases() | std::views::reverse)
        if (IsUnder(*entry, screenPoint))
            hits.emplace_back(static_cast<Graphic*>(entry->drawable));

    // The filters come last: one that raycasts collects the draw order anew.
    std::erase_if(hits, [&](const Ref<Graphic>& hit) { return !PassesFilters(hit->Owner(), screenPoint); });
    return hits;
}
