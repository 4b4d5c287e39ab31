/*
 * Climbs from the object through its parents and stops at the first enabled group that is not
 * interactable; a disabled group has no say.
 */
#include "Engine/Ui/CanvasGroup.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(CanvasGroup, Component) {
    FIELDS(alpha, interactable, blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    if (const auto* group = object.Peek<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
        return false;
    const Ref<GameObject> parent = object.Parent();
    return !parent || AllowsInteraction(*parent);
}
