#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

enum class Search { ActiveOnly, IncludeInactive };

// A named place in the scene. It owns its components and its children; everything else holds a Ref.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    // What point queries on colliders are filtered by.
    std::string layer;
    Transform transform;

    // Its own switch. Switching runs the callbacks of everything below it before returning: an object switched off is
    // off at once, and what should be seen going away plays that before it switches the object off.
    bool IsActive() const { return active; }
    void SetActive(bool isActive);
    // It is in the running scene, and it and all its ancestors are switched on.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // At the end of the frame, with everything below it.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    // It goes at the end of this frame.
    bool IsDoomed() const { return doomed; }
    // The layout group that places it found it wholly outside the masks above, so it is neither laid out inside, drawn
    // nor touched. See LayoutGroup.
    bool IsOutOfView() const { return outOfView; }
    void SetOutOfView(bool isOutOfView) { outOfView = isOutOfView; }
    // One of its components, enabled or not, plays the role. Kept as they are attached and taken off, for the layout
    // and the draw order, which ask it of every object in every frame.
    bool HasComponentPlaying(Role role) const { return (componentRoles & RoleBit(role)) != 0; }
    // Moves it to the top of the hierarchy and spares it, with everything below it, when the scene changes.
    void KeepAcrossScenes();

    // Empty at the top of the hierarchy.
    Ref<GameObject> Parent() const;
    // The same, for walking up where a Ref would cost too much.
    GameObject* ParentNow() const { return parent && !parent->isWorldRoot ? parent : nullptr; }
    // Keeps its transform as it is. An empty parent moves it to the top.
    void SetParent(const Ref<GameObject>& newParent);
    // Counts the calls of SetParent that moved an object, so that what is found of the hierarchy can be kept until
    // then.
    static std::uint64_t Moves();
    // Do not hold on to the list across anything that may add or move children.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    // Empty when it has no such child.
    Ref<GameObject> Child(std::size_t index) const;
    Ref<GameObject> Child(std::string_view path) const;
    Ref<GameObject> AddChild(std::string childName);
    void SetSiblingIndex(std::size_t index);
    // True for the object itself, too.
    bool IsWithin(const GameObject& ancestor) const;

    std::string Path() const;
    // Whole names only: "Panel/Title" fits "Hud/Panel/Title".
    bool PathEndsWith(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // On an active object it is created and enabled before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        TypeInfo::For<T>();
        return static_cast<T*>(&Add(std::make_unique<T>()));
    }
    // For building dormant trees: no field is filled and no callback runs.
    Component& Attach(std::unique_ptr<Component> component);

    // The first component that is a T, which may be an interface. For use on the spot; keep a Ref instead.
    template <class T>
    T* Peek() const {
        for (const auto& component : components)
            if (auto* match = component->template As<T>())
                return match;
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return Peek<T>();
    }
    // On it or above it, the nearest.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->parent)
            if (T* match = object->Peek<T>())
                return match;
        return nullptr;
    }
    // On it or below it, in hierarchy order. ActiveOnly skips the children that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        Any([&](const GameObject& object) { return (match = object.Peek<T>()) != nullptr; }, search);
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        ForEach(
            [&](const GameObject& object) {
                for (const auto& component : object.components)
                    if (auto* match = component->template As<T>())
                        matches.emplace_back(match);
            },
            search);
        return matches;
    }

    // Both walk it and everything below it in hierarchy order. The visitor must not change the hierarchy.
    template <class Test>
    bool Any(const Test& test, Search search = Search::ActiveOnly) const {
        if (test(const_cast<GameObject&>(*this)))
            return true;
        for (const auto& child : children)
            if ((child->active || search == Search::IncludeInactive) && child->Any(test, search))
                return true;
        return false;
    }
    template <class Visit>
    void ForEach(const Visit& visit, Search search = Search::ActiveOnly) const {
        Any([&](GameObject& object) { return visit(object), false; }, search);
    }

    // Its rectangle in its own space, where the pivot is the origin.
    Rect LocalRect() const;
    // Of its pivot in its parent's space, whatever the anchors.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // Below an overlay canvas, the world's units are the screen's logical pixels.
    Affine LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;

    std::string DebugName() const override { return Path(); }
    Tracked* RoutineScope() override { return activeInHierarchy ? &whileActive : nullptr; }

private:
    friend class World;
    friend Description<GameObject>;

    Component& Add(std::unique_ptr<Component> component);
    void Remove(const Component& component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    Rect ParentRect() const;
    // Brings activeInHierarchy up to date from here down, then runs the callbacks that this calls for.
    void FollowSwitches();
    void CollectSwitched(std::vector<Ref<Component>>& switched);
    static void Notify(const std::vector<Ref<Component>>& switched);

    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    Tracked whileActive;
    bool active = true;
    bool activeInHierarchy = false;
    bool isWorldRoot = false;
    bool keptAcrossScenes = false;
    bool doomed = false;
    bool dying = false;
    bool outOfView = false;
    std::uint32_t componentRoles = 0;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}
