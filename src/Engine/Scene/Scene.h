#pragma once

#include <optional>

#include "Engine/Core/Task.h"
#include "Engine/Scene/GameObject.h"

// A live copy of a template or of another object, last among the parent's children or at the top of the hierarchy. It
// keeps the original's name and transform, unless a world position is given, and is created and enabled on return.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<GameObject>& parent = nullptr,
                            std::optional<Vec2> worldPosition = std::nullopt);

// The same for a template that is held by one of its root's components.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<GameObject>& parent = nullptr,
                   std::optional<Vec2> worldPosition = std::nullopt) {
    return Instantiate(&original->Owner(), parent, worldPosition)->template GetComponent<T>();
}

// Does nothing for an empty reference.
template <class T>
void Destroy(const Ref<T>& target) {
    if (target)
        target->Destroy();
}

namespace Scene {

// The nameless parent of the top-level objects.
GameObject& Root();

const std::string& ActiveName();

// Gives the dormant scene on a later frame; fails when there is none or it is broken.
Task<Ref<GameObject>> LoadAsync(std::string key);
// On the next frame, replaces all objects but those kept across scenes by the loaded scene's.
Task<> ActivateAsync(Ref<GameObject> scene);

// The first in hierarchy order, or empty.
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return Root().GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return Root().GetComponentsInChildren<T>(search);
}

// Among the active objects; the name may be the end of a path.
Ref<GameObject> FindNamed(std::string_view name);
Ref<GameObject> FindTagged(std::string_view tag);

} // namespace Scene
