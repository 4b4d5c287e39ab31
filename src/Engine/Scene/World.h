#pragma once

#include <optional>
#include <random>

#include "Engine/Core/Service.h"
#include "Engine/Scene/GameObject.h"

// All live objects, and the phases of the frame that concern them. Game code reaches it through Scene.h.
class World {
public:
    World();

    // The nameless parent of the top-level objects.
    GameObject& Root() { return root; }

    // Sets the whole copy's fields and references, places it, then creates and enables it.
    Ref<GameObject> Instantiate(const GameObject& original, GameObject& parent, std::optional<Vec2> worldPosition);

    // Destroys all that is not kept across scenes, then brings a copy of the scene to life.
    void SwitchTo(const GameObject& scene);
    const std::string& SceneName() const { return sceneName; }

    void RunFirstFrames();
    void RunFrameSteps();
    void RunAfterFrameSteps();
    void DestroyDoomed();

    void NotifyPaused(bool paused);
    void NotifyFocusChanged(bool focused);
    // Runs OnQuit, then disables and destroys everything.
    void Quit();

    // From now on the frame steps run in a new order every frame, to show that nothing depends on it.
    void ShuffleFrameSteps(std::uint32_t seed) { shuffler.emplace(seed); }

private:
    friend Component;
    friend GameObject;

    void Schedule(Component& component);
    template <class Step>
    void RunSteps(bool Component::* due, const Step& step);
    void DestroyAtEndOfFrame(Ref<Object> object) { doomed.push_back(std::move(object)); }
    void DestroyNow(const std::vector<Ref<GameObject>>& objects);
    void DestroyNow(Component& component);
    std::vector<Ref<GameObject>> TopLevelObjects(bool includeKept) const;
    void Broadcast(const std::function<void(Component&)>& callback);

    GameObject root{""};
    std::string sceneName;
    std::vector<Ref<Component>> starting;
    // Counts the walks of the steps, and the steps resumed, so that a walk knows when to look again.
    std::uint32_t stepTurn = 0;
    std::uint64_t resumes = 0;
    std::vector<Ref<Object>> doomed;
    std::optional<std::minstd_rand> shuffler;
};
