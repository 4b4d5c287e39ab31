/*
 * These free functions hold no state and pass their work to the World service. Changing scene
 * takes two steps: LoadAsync yields a dormant scene object or throws ContentError, and
 * ActivateAsync then has the world replace its contents with a copy of it.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/World.h"

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<GameObject>& parent,
                            std::optional<Vec2> worldPosition) {
    return Service<World>().Instantiate(*original, parent ? *parent : Scene::Root(), worldPosition);
}

namespace Scene {
namespace {

Ref<GameObject> FindFirst(const auto& test) {
    GameObject* found = nullptr;
    // The assignment runs only after the test has passed, and its non-null pointer converts to
    // true, so the lambda reports a match exactly when found has been set.
    Root().Any([&](GameObject& object) { return test(object) && (found = &object); });
    return found;
}

} // namespace

GameObject& Root() {
    return Service<World>().Root();
}

const std::string& ActiveName() {
    return Service<World>().SceneName();
}

Task<Ref<GameObject>> LoadAsync(std::string key) {
    co_await NextFrame();
    const Ref<GameObject> scene = Assets().FindScene(key);
    if (!scene)
        throw ContentError("there is no scene '" + key + "'");
    co_return scene;
}

Task<> ActivateAsync(Ref<GameObject> scene) {
    // Straight from the scheduler, no code of the old scene is on the stack.
    co_await NextFrame();
    Service<World>().SwitchTo(*scene);
}

Ref<GameObject> FindNamed(std::string_view name) {
    return FindFirst([&](const GameObject& object) { return object.PathEndsWith(name); });
}

Ref<GameObject> FindTagged(std::string_view tag) {
    return FindFirst([&](const GameObject& object) { return object.tag == tag; });
}

} // namespace Scene
