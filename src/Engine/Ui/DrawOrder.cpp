/*
 * Walks the scene from its root, gathering drawables as entries and their sorting keys as places,
 * then flattens the sorted places into one back-to-front list. Context is passed by value, so what
 * an object changes in it reaches its descendants but not its siblings. Groups nest: a place holds
 * either an entry or the number of an inner group, whose content is drawn at that point. The
 * returned list points into entries, which the next collection clears and refills.
 */
#include "Engine/Ui/DrawOrder.h"

#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/RectMask.h"

namespace {

constexpr int topGroup = 0;

constexpr std::uint32_t isDrawable = RoleBit(Role::Draws), isGraphic = RoleBit(Role::IsGraphic),
                        isModifier = RoleBit(Role::ModifiesMaterial), isCanvas = RoleBit(Role::IsCanvas),
                        isCanvasGroup = RoleBit(Role::IsCanvasGroup), isSortingGroup = RoleBit(Role::IsSortingGroup),
                        isRectMask = RoleBit(Role::IsRectMask), isMask = RoleBit(Role::IsMask),
                        isLayoutGroup = RoleBit(Role::IsLayoutGroup);

// Zoomed out, art has more texels than pixels. A view that moves by whole pixels keeps showing the same ones, and so
// does not shimmer.
Affine OnWholePixels(Affine view) {
    const float scale = Service<Screen>().PixelScale();
    // With a scale of 2, an origin at 10.3 goes to 20.6, is rounded to 21 and comes back as 10.5.
    view.origin = glm::round(view.origin * scale) / scale;
    return view;
}

} // namespace

std::span<const DrawOrder::Entry* const> DrawOrder::Collect() {
    return Collect(false);
}

std::span<const DrawOrder::Entry* const> DrawOrder::CollectOnCanvases() {
    towardCanvases.clear();
    for (const Component* canvas : Canvas::AllEnabled())
        for (const GameObject* object = &canvas->Owner(); object; object = object->ParentNow())
            towardCanvases.push_back(object);
    // LeadsToCanvas does a binary search in this by address. An ancestor shared by several
    // canvases stands in it more than once, which does not disturb the search.
    std::ranges::sort(towardCanvases);
    return Collect(true);
}

std::span<const DrawOrder::Entry* const> DrawOrder::Collect(bool canvasesOnly) {
    onCanvasesOnly = canvasesOnly;
    entries.clear();
    places.clear();
    ordered.clear();
    groupCount = topGroup + 1;

    Context world;
    if (const Ref<Camera> camera = Camera::Main())
        world.worldToScreen = OnWholePixels(camera->WorldToScreen());
    Visit(Scene::Root(), world);
    std::ranges::sort(places);
    Flatten(topGroup);
    return ordered;
}

std::uint32_t DrawOrder::RolesOf(const Component& component) {
    const TypeInfo* type = component.Kind();
    const std::uint32_t roles = type ? type->roles : 0;
    // A canvas matters when disabled, too: it then hides what is below it.
    return component.IsActiveAndEnabled() ? roles : roles & isCanvas;
}

// The object must have the role by RolesOf, since the search result is used unchecked; Visit asks
// only after seeing the role's bit.
template <class T>
T& DrawOrder::ComponentWith(Role role, const GameObject& object) {
    const auto hasRole = [&](const auto& component) { return (RolesOf(*component) & RoleBit(role)) != 0; };
    return static_cast<T&>(**std::ranges::find_if(object.Components(), hasRole));
}

void DrawOrder::Visit(GameObject& object, Context context) {
    std::uint32_t roles = 0;
    for (const auto& component : object.Components())
        roles |= RolesOf(*component);

    Canvas* canvas = roles & isCanvas ? &ComponentWith<Canvas>(Role::IsCanvas, object) : nullptr;
    if (canvas && !canvas->IsEnabled())
        return;
    // Must come before the transform is read below, as this may rewrite it.
    if (canvas && !context.onCanvas)
        canvas->FitToScreen();
    // This and the next line both need the parent's rectangle, so the transform is taken before
    // the rectangle is replaced.
    context.toWorld = context.toWorld * object.transform.ToParent(context.rect);
    context.rect = object.transform.RectIn(context.rect);
    // A place that is not a number could not be sorted.
    if (!IsFinite(context.toWorld.origin))
        return;

    if (canvas)
        EnterCanvas(*canvas, context);
    if (roles & isSortingGroup && !context.onCanvas) {
        const int order = ComponentWith<SortingGroup>(Role::IsSortingGroup, object).sortingOrder;
        context.group = AddGroup(context.group, false, order, context.toWorld.origin.y);
    }
    if (roles & isCanvasGroup) {
        const auto& group = ComponentWith<CanvasGroup>(Role::IsCanvasGroup, object);
        context.alpha *= Clamp01(group.alpha);
        context.blocksRaycasts &= group.blocksRaycasts;
    }

    // An object's own drawables are added before its rectangle clip and mask depth take effect, so
    // these apply to its descendants alone.
    const std::size_t ownBegin = entries.size();
    if (roles & isDrawable && context.worldToScreen && (context.onCanvas || !onCanvasesOnly))
        AddDrawables(object, context, roles & isModifier);
    const std::size_t ownEnd = entries.size();

    if (roles & isRectMask && context.worldToScreen) {
        const Rect box = (*context.worldToScreen * context.toWorld).Bounds(context.rect);
        context.clip = context.clip ? context.clip->Intersection(box) : box;
    }
    if (roles & isMask && roles & isGraphic)
        ++context.maskDepth;
    const bool placesChildren = roles & isLayoutGroup;
    for (const auto& child : object.Children())
        if (LeadsToCanvas(*child, context) && child->IsActive() && !(placesChildren && child->IsOutOfView()))
            Visit(*child, context);

    for (std::size_t i = ownBegin; i < ownEnd; ++i) {
        if (entries[i].hasModifiers) {
            // A copy, since AddEntry grows the vector and could leave a reference dangling. On a
            // canvas its later sequence puts it after the children in its group; it keeps the clip
            // and mask depth of the first turn.
            Entry pop = entries[i];
            pop.isPop = true;
            pop.touchable = false;
            AddEntry(pop, context);
        }
    }
}

bool DrawOrder::LeadsToCanvas(const GameObject& child, const Context& context) const {
    return !onCanvasesOnly || context.onCanvas || std::ranges::binary_search(towardCanvases, &child);
}

void DrawOrder::EnterCanvas(Canvas& canvas, Context& context) {
    if (!context.onCanvas)
        context.outermostCanvas = &canvas;
    const bool inWorld = context.outermostCanvas->renderMode == Canvas::RenderMode::World;
    if (!context.onCanvas) {
        context.onOverlay = canvas.renderMode == Canvas::RenderMode::Overlay;
        context.worldToScreen = inWorld ? OnWholePixels(canvas.WorldToScreen()) : canvas.WorldToScreen();
    } else if (!canvas.overrideSorting) {
        // An inner canvas without its own sorting stays in the group, clip and masks that it was
        // in.
        return;
    }
    // Goes straight into the top group, whatever groups lie above. Only a canvas in the world is
    // sorted by height.
    context.group = AddGroup(topGroup, context.onOverlay, canvas.sortingOrder, inWorld ? context.toWorld.origin.y : 0);
    context.onCanvas = true;
    context.clip.reset();
    context.maskDepth = 0;
}

void DrawOrder::AddDrawables(const GameObject& object, const Context& context, bool hasModifiers) {
    for (const auto& component : object.Components()) {
        const std::uint32_t roles = RolesOf(*component);
        if (!(roles & isDrawable))
            continue;
        const auto* graphic = roles & isGraphic ? static_cast<Graphic*>(component.get()) : nullptr;
        AddEntry({.drawable = static_cast<Drawable*>(component.get()),
                  .toScreen = *context.worldToScreen * context.toWorld,
                  .alpha = context.alpha,
                  .clip = context.clip,
                  .maskDepth = context.maskDepth,
                  .touchable = graphic && graphic->raycastTarget && context.onCanvas && context.blocksRaycasts,
                  .hasModifiers = graphic && hasModifiers},
                 context);
    }
}

void DrawOrder::AddEntry(const Entry& entry, const Context& context) {
    // On a canvas order and depth tie, so the sequence, which follows the hierarchy, decides. In
    // the world, at equal order, the lower thing is drawn later: heights 5 and 2 give depths -5
    // and -2.
    const int order = context.onCanvas ? 0 : entry.drawable->sortingOrder;
    const float depth = context.onCanvas ? 0 : -context.toWorld.origin.y;
    places.push_back(
        {context.group, false, order, depth, static_cast<int>(places.size()), static_cast<int>(entries.size()), -1});
    entries.push_back(entry);
}

// Overlays sort after all else in the top group, as false comes before true.
int DrawOrder::AddGroup(int outerGroup, bool overlay, int order, float height) {
    places.push_back({outerGroup, overlay, order, -height, static_cast<int>(places.size()), -1, groupCount});
    return groupCount++;
}

// Places are sorted by group first, so those of one group lie side by side. This runs after the
// last entry is added, or growth of the vector would move what the pointers point to.
void DrawOrder::Flatten(int group) {
    const auto first = std::ranges::lower_bound(places, group, {}, &Place::group);
    for (auto place = first; place != places.end() && place->group == group; ++place) {
        if (place->entry >= 0)
            ordered.push_back(&entries[place->entry]);
        else
            Flatten(place->innerGroup);
    }
}
