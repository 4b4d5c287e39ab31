#include "Engine/Ui/Layout.h"

#include <algorithm>

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/Text.h"

DESCRIBE(ContentSizeFitter, Component) {
    FIELDS(fitWidth, fitHeight, minSize);
}
DESCRIBE(LayoutElement, Component) {
    FIELDS(preferredWidth, preferredHeight, flexible, ignoreLayout);
}

namespace {

// Laying out an object covers all below it, so only the outermost controlled objects start a pass. Which they are is
// found again only once a controller has been enabled or disabled, or an object has moved, as every frame would
// otherwise look above every row of a long list, in view or not.
struct LayoutPasses {
    std::vector<Ref<GameObject>> outermost;
    std::pair<std::uint64_t, std::uint64_t> foundAt{UINT64_MAX, UINT64_MAX};
};

bool HasEnabledController(const GameObject& object) {
    if (!object.HasComponentPlaying(Role::LaysOut))
        return false;
    const auto isEnabled = [](const auto& component) {
        return component->IsActiveAndEnabled() && component->Plays(Role::LaysOut);
    };
    return std::ranges::any_of(object.Components(), isEnabled);
}

void FindOutermost(std::vector<Ref<GameObject>>& outermost) {
    outermost.clear();
    for (const Component* controller : Component::Enabled(Role::LaysOut)) {
        GameObject& owner = controller->Owner();
        bool isOutermost = true;
        for (const GameObject* above = owner.ParentNow(); above && isOutermost; above = above->ParentNow())
            isOutermost = !HasEnabledController(*above);
        if (isOutermost)
            outermost.emplace_back(&owner);
    }
    // An object with several controllers starts its pass once. The passes lie apart, so their order does not matter.
    std::ranges::sort(outermost, {}, &Ref<GameObject>::Get);
    outermost.erase(std::ranges::unique(outermost).begin(), outermost.end());
}

template <class T>
T* Enabled(const GameObject& object) {
    // Most objects have no controller, and this tells so much faster than asking each of their components.
    if (!object.HasComponentPlaying(Role::LaysOut))
        return nullptr;
    T* component = object.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Gives the size that the object's layout group asks for, if it has one.
std::optional<Vec2> ArrangeChildren(GameObject& object) {
    if (auto* group = Enabled<LayoutGroup>(object))
        return group->Arrange();
    for (const auto& child : object.Children())
        if (child->IsActive())
            RebuildLayout(*child);
    return std::nullopt;
}

void Fit(GameObject& object, const ContentSizeFitter& fitter, std::optional<Vec2> arranged) {
    Text* text = arranged ? nullptr : object.Peek<Text>();
    if (!arranged && !text)
        return;
    if (fitter.fitWidth)
        Resize(object, 0, std::max(fitter.minSize.x, text ? text->PreferredWidth() : arranged->x));
    if (fitter.fitHeight)
        Resize(object, 1,
               std::max(fitter.minSize.y, text ? text->PreferredHeight(object.LocalRect().Size().x) : arranged->y));
}

} // namespace

void RebuildLayout(GameObject& object) {
    const std::optional<Vec2> arranged = ArrangeChildren(object);
    if (const auto* fitter = Enabled<ContentSizeFitter>(object)) {
        const Vec2 before = object.transform.size;
        Fit(object, *fitter, arranged);
        if (object.transform.size != before)
            ArrangeChildren(object);
    }
}

bool FitsItsContent(const GameObject& object) {
    return Enabled<ContentSizeFitter>(object) != nullptr;
}

const LayoutElement* ElementOf(const GameObject& object) {
    if (!object.HasComponentPlaying(Role::IsLayoutElement))
        return nullptr;
    return object.Peek<LayoutElement>();
}

void RebuildAllLayouts() {
    auto& passes = Service<LayoutPasses>();
    const std::pair now{Component::EnabledChanges(Role::LaysOut), GameObject::Moves()};
    if (std::exchange(passes.foundAt, now) != now)
        FindOutermost(passes.outermost);
    for (const Ref<GameObject>& owner : passes.outermost)
        if (owner)
            RebuildLayout(*owner);
}
