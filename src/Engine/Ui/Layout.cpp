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
// found again only once a controller has been enabled or disabled, or an object has moved.
struct Controllers {
    // In the order in which they were enabled.
    std::vector<Ref<LayoutController>> enabled;
    std::vector<Ref<GameObject>> outermost;
    bool changed = true;
    std::uint64_t moves = 0;
};

// Above an enabled controller all objects are active, so each that has an enabled controller counts it.
void FindOutermost(Controllers& controllers) {
    controllers.outermost.clear();
    for (const auto& controller : controllers.enabled) {
        GameObject& owner = controller->Owner();
        bool isOutermost = true;
        for (const GameObject* above = owner.Parent().Get(); above && isOutermost; above = above->Parent().Get())
            isOutermost = above->EnabledLayoutControllers() == 0;
        // An object with several controllers starts its pass once.
        const bool isListed =
            owner.EnabledLayoutControllers() > 1 &&
            std::ranges::find(controllers.outermost, &owner, &Ref<GameObject>::Get) != controllers.outermost.end();
        if (isOutermost && !isListed)
            controllers.outermost.emplace_back(&owner);
    }
    controllers.changed = false;
    controllers.moves = GameObject::Moves();
}

template <class T>
T* Enabled(const GameObject& object) {
    // Most objects have no controller, and this tells so much faster than asking each of their components.
    if (object.IsActiveInHierarchy() && object.EnabledLayoutControllers() == 0)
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

// The components of an active object have all been created.
const LayoutElement* ElementOf(const GameObject& object) {
    if (object.IsActiveInHierarchy() && object.CreatedLayoutElements() == 0)
        return nullptr;
    return object.Peek<LayoutElement>();
}

void RebuildAllLayouts() {
    auto& controllers = Service<Controllers>();
    if (controllers.changed || controllers.moves != GameObject::Moves())
        FindOutermost(controllers);
    for (const Ref<GameObject>& owner : controllers.outermost)
        if (owner)
            RebuildLayout(*owner);
}

void LayoutController::OnEnabled() {
    auto& controllers = Service<Controllers>();
    controllers.enabled.emplace_back(this);
    controllers.changed = true;
    ++Owner().layoutControllers;
}

void LayoutController::OnDisabled() {
    auto& controllers = Service<Controllers>();
    std::erase(controllers.enabled, this);
    controllers.changed = true;
    --Owner().layoutControllers;
}

void LayoutElement::OnCreated() {
    ++Owner().layoutElements;
}

void LayoutElement::OnDestroyed() {
    --Owner().layoutElements;
}
