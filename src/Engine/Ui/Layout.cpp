#include "Engine/Ui/Layout.h"

#include <unordered_set>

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

struct EnabledControllers : std::vector<Ref<LayoutController>> {};

// Most objects have no controller, and this tells so much faster than asking each of their components.
struct ControlledObjects : std::unordered_multiset<const GameObject*> {};

template <class T>
T* Enabled(const GameObject& object) {
    if (object.IsActiveInHierarchy() && !Service<ControlledObjects>().contains(&object))
        return nullptr;
    T* component = object.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Gives the size that the object's layout group asks for, if it has one.
std::optional<Vec2> ArrangeChildren(GameObject& object) {
    if (auto* group = Enabled<LayoutGroup>(object))
        return group->Arrange();
    for (const auto& child : object.Children())
        if (child->IsShown())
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

// Laying out an object covers all below it, so only the outermost controllers start a pass. Above an active object,
// all are active, and those with an enabled controller are the controlled ones.
bool StartsPass(const LayoutController& controller) {
    const auto& controlled = Service<ControlledObjects>();
    // Of an object's controllers, the first starts it.
    if (controlled.count(&controller.Owner()) > 1 && Enabled<LayoutController>(controller.Owner()) != &controller)
        return false;
    for (const GameObject* above = controller.Owner().Parent().Get(); above; above = above->Parent().Get())
        if (controlled.contains(above))
            return false;
    return true;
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

void RebuildAllLayouts() {
    for (const auto& controller : Service<EnabledControllers>())
        if (StartsPass(*controller))
            RebuildLayout(controller->Owner());
}

void LayoutController::OnEnabled() {
    Service<EnabledControllers>().emplace_back(this);
    Service<ControlledObjects>().insert(&Owner());
}

void LayoutController::OnDisabled() {
    std::erase(Service<EnabledControllers>(), this);
    Service<ControlledObjects>().extract(&Owner());
}
