#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

class GameObject;

// One behaviour of an object. An error in any callback is logged, and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& Owner() const { return *owner; }

    // Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    // Between OnEnabled and OnDisabled: its switch is on and its object is active.
    bool IsActiveAndEnabled() const { return live; }

    // Takes it off its object at the end of the frame.
    void Destroy();

    // Of the same object; defined in GameObject.h.
    template <class T>
    Ref<T> GetComponent() const;

    // It as a T, which may be an interface, or null. The answer is remembered for each class of component (see
    // TypeInfo::Cast): a cast walks the class tree, and the layout and the draw order ask such questions of every
    // object in every frame.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    std::string DebugName() const override;
    Tracked* RoutineScope() override;

    // What it is now: in a constructor or a destructor, the class whose it is. Null for a class that was neither
    // described nor added by AddComponent.
    const TypeInfo* Kind() const {
        const std::type_info& now = typeid(*this);
        if (!kind || kind->type != &now) [[unlikely]]
            kind = TypeInfo::Find(now);
        return kind;
    }
    bool Plays(Role role) const {
        const TypeInfo* type = Kind();
        return type && type->Plays(role);
    }

    // The components that play a listed role and are between OnEnabled and OnDisabled, in no particular order. Each
    // joins just before its OnEnabled and leaves just before its OnDisabled; walk it by index and mind that a callback
    // may change it.
    static const std::vector<Component*>& Enabled(Role role);
    // Counts the joins and leaves of a listed role, so that what is found from its list can be kept until it changes.
    static std::uint64_t EnabledChanges(Role role);
    // Puts a listed role's list in a new order.
    static void Reorder(Role role, const std::function<void(std::vector<Component*>&)>& reorder);

protected:
    // When its object is first active, with every field of the whole template set. All the objects that become active
    // together are created before any of them is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // A class that overrides one of these two plays Role::Steps. Do not call them from an override: running them is
    // how the engine learns that a class overrides only the other.
    virtual void OnFrame() { hasFrameStep = false; }
    virtual void OnAfterFrame() { hasAfterFrameStep = false; }
    // For a step that has nothing to do for a while: the engine passes over it until it is resumed.
    void PauseFrameStep() { hasFrameStep = false; }
    void ResumeFrameStep() { Resume(hasFrameStep); }
    void PauseAfterFrameStep() { hasAfterFrameStep = false; }
    void ResumeAfterFrameStep() { Resume(hasAfterFrameStep); }
    virtual void OnPaused(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisabled() {}
    // Only if it was created.
    virtual void OnDestroyed() {}

    // Subscribes one of its member functions, or a callable, until it is next disabled. Call it in OnEnabled.
    template <class Self, class Result, class... Parameters, class... Payload>
    void Listen(Event<Payload...>& event, Result (Self::*method)(Parameters...)) {
        event.AddFor(whileEnabled, static_cast<Self*>(this), method);
    }
    template <class Self, class Result, class... Parameters, class... Payload>
    void Listen(Event<Payload...>& event, Result (Self::*method)(Parameters...) const) {
        event.AddFor(whileEnabled, static_cast<Self*>(this), method);
    }
    template <class Callable, class... Payload>
        requires std::is_class_v<Callable>
    void Listen(Event<Payload...>& event, Callable callable) {
        event.AddFor(whileEnabled, this, std::move(callable));
    }

private:
    friend GameObject;
    friend class World;
    friend Description<Component>;

    void CreateIfDue();
    // Runs OnEnabled or OnDisabled if its switch and its object now call for it.
    void FollowSwitches();
    void NotifyDestroyed();
    void Resume(bool& step);
    void JoinRoles();
    void LeaveRoles();

    GameObject* owner = nullptr;
    mutable const TypeInfo* kind = nullptr;
    // Where it stands in the list of each listed role that it plays.
    std::array<std::uint32_t, listedRoles> places{};
    std::uint32_t joinedRoles = 0;
    // The last walk of the steps that ran it.
    std::uint32_t stepTurn = 0;
    Tracked whileEnabled;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool hasFrameStep = true;
    bool hasAfterFrameStep = true;
};

template <class T>
T* Component::As() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        const TypeInfo* type = Kind();
        return type ? type->Cast<T>(*this) : dynamic_cast<T*>(this);
    }
}

// What Ref<From>::As uses for components.
template <class To, std::derived_from<Component> From>
To* CastTo(Tracked* target) {
    return target ? static_cast<From*>(target)->template As<To>() : nullptr;
}
