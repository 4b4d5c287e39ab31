/*
 * Copies, steps and destroys the live objects under one root. A copy is built dormant and filled
 * in first, then put under a live parent and switched on. Components listed by Schedule get
 * OnFirstFrame from RunFirstFrames, and only started ones get the later steps. Victims in the
 * doomed list wait for DestroyDoomed, while SwitchTo and Quit destroy at once.
 */
#include "Engine/Scene/World.h"

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Core/Scheduler.h"

namespace {

// Builds the objects and blank components only, and records the twin of each original in copies;
// no component field is copied yet.
void CopyShape(const GameObject& original, GameObject& copy, Copies& copies) {
    copies[&original] = &copy;
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> twin(static_cast<Component*>(TypeInfo::Of(*component).create().release()));
        copies[component.get()] = &copy.Attach(std::move(twin));
    }
    for (const auto& child : original.Children())
        CopyShape(*child, *copy.AddChild(child->name), copies);
}

std::unique_ptr<GameObject> DormantCopy(const GameObject& original) {
    auto root = std::make_unique<GameObject>(original.name);
    Copies copies;
    CopyShape(original, *root, copies);
    // This second pass needs the finished map: a parent's component may refer to one in its last
    // child, whose twin exists only once the whole tree has been built.
    for (const auto& [from, to] : copies)
        TypeInfo::Of(*from).Copy(*from, *to, copies);
    return root;
}

} // namespace

World::World() {
    root.isWorldRoot = true;
    root.activeInHierarchy = true;
}

Ref<GameObject> World::Instantiate(const GameObject& original, GameObject& parent, std::optional<Vec2> worldPosition) {
    GameObject& copy = parent.Adopt(DormantCopy(original));
    if (worldPosition)
        copy.SetWorldPosition(*worldPosition);
    copy.FollowSwitches();
    return &copy;
}

void World::SwitchTo(const GameObject& scene) {
    DestroyNow(TopLevelObjects(false));
    // The name changes between the two halves, so callbacks of the old scene's clean-up still read
    // the old name and those of the arriving objects read the new one.
    sceneName = scene.name;

    const auto copy = DormantCopy(scene);
    std::vector<Ref<Component>> arrived;
    // Only the children move to the world's root; the copied scene object itself is dropped.
    // Notification waits until all have been adopted, so the first callback already finds the
    // whole scene in place.
    while (!copy->children.empty())
        root.Adopt(copy->children.front()->Detach()).CollectSwitched(arrived);
    GameObject::Notify(arrived);
}

void World::Schedule(Component& component) {
    if (!component.started)
        starting.emplace_back(&component);
}

// These walk by index, as the callbacks lengthen the lists.

void World::RunFirstFrames() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        // A copy of the reference, since a callback that schedules another component may
        // reallocate the list.
        const Ref<Component> component = starting[i];
        // The flag is set before the callback runs, so a component listed twice gets one first
        // frame. One that is not live is dropped unmarked, and a later Schedule can list it again.
        if (!component || !component->live || std::exchange(component->started, true))
            continue;
        Guarded(component, [&] { component->OnFirstFrame(); });
    }
    starting.clear();
}

// Runs each enabled component that is due once. A callback that enables, disables or resumes one may move others in
// the list, so the walk then looks again from the start for those it has not run; one that pauses costs a flag.
template <class Step>
void World::RunSteps(bool Component::* due, const Step& step) {
    const std::vector<Component*>& steps = Component::Enabled(Role::Steps);
    const std::uint32_t turn = ++stepTurn;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Component* const component = steps[i];
        if (component->stepTurn == turn || !component->started || !(component->*due))
            continue;
        component->stepTurn = turn;
        const std::uint64_t changes = Component::EnabledChanges(Role::Steps), resumed = resumes;
        Guarded(component, [&] { step(*component); });
        // The loop's increment wraps this to 0. With A, B and C listed, if B disables A and C
        // slides to index 1, going on to index 2 would miss C; the new walk skips B by its
        // stepTurn and reaches C.
        if (Component::EnabledChanges(Role::Steps) != changes || resumes != resumed)
            i = std::size_t(-1);
    }
}

void World::RunFrameSteps() {
    if (shuffler)
        Component::Reorder(Role::Steps,
                           [&](std::vector<Component*>& steps) { std::ranges::shuffle(steps, *shuffler); });
    RunSteps(&Component::hasFrameStep, [](Component& component) { component.OnFrame(); });
}

void World::RunAfterFrameSteps() {
    RunSteps(&Component::hasAfterFrameStep, [](Component& component) { component.OnAfterFrame(); });
}

void World::DestroyDoomed() {
    while (!doomed.empty()) {
        std::vector<Ref<GameObject>> objects;
        // The list is taken out whole, so victims added by clean-up callbacks land in a fresh one
        // and get another round. Components go one by one as they are met, objects together
        // afterwards; references that have become empty are skipped.
        for (const Ref<Object>& victim : std::exchange(doomed, {})) {
            if (const auto component = victim.As<Component>())
                DestroyNow(*component);
            else if (victim)
                objects.push_back(victim.As<GameObject>());
        }
        DestroyNow(objects);
    }
}

// All are disabled before any is destroyed and all are destroyed before any is freed, so that they can still reach
// each other while they clean up.
void World::DestroyNow(const std::vector<Ref<GameObject>>& objects) {
    for (const auto& object : objects) {
        object->dying = true;
        object->FollowSwitches();
    }
    for (const auto& object : objects)
        for (const auto& component : object->GetComponentsInChildren<Component>(Search::IncludeInactive))
            component->NotifyDestroyed();

    // Owns the detached trees until the function returns, which keeps their memory valid through
    // the expiry of references and the sweep below.
    std::vector<std::unique_ptr<GameObject>> remains;
    for (const auto& object : objects)
        if (object && object->parent)
            remains.push_back(object->Detach());
    for (const auto& object : remains) {
        object->ForEach(
            [](GameObject& part) {
                part.ExpireRefs();
                for (const auto& component : part.components)
                    component->ExpireRefs();
            },
            Search::IncludeInactive);
    }
    // Their coroutines unwind while what they refer to is still there.
    Service<Scheduler>().Sweep();
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    component.NotifyDestroyed();
    component.ExpireRefs();
    Service<Scheduler>().Sweep();
    // Comes last, as the steps before it still use the component.
    component.owner->Remove(component);
}

std::vector<Ref<GameObject>> World::TopLevelObjects(bool includeKept) const {
    std::vector<Ref<GameObject>> objects;
    for (const auto& object : root.children)
        if (includeKept || !object->keptAcrossScenes)
            objects.emplace_back(object.get());
    return objects;
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    for (const auto& component : root.GetComponentsInChildren<Component>())
        if (component->created)
            Guarded(component, [&] { callback(*component); });
}

void World::NotifyPaused(bool paused) {
    Broadcast([&](Component& component) { component.OnPaused(paused); });
}

void World::NotifyFocusChanged(bool focused) {
    Broadcast([&](Component& component) { component.OnFocusChanged(focused); });
}

void World::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
    // Repeats because a clean-up callback may add new top-level objects; kept ones are included
    // here.
    while (!root.children.empty())
        DestroyNow(TopLevelObjects(true));
}
