#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

class GameObject;

// One behaviour of an object. An error in any callback is logged, and the frame goes on.
class Component : public Object {
public:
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

    // It as a T, which may be an interface, or null. The answer is remembered for each class of component: a cast walks
    // the class tree, and the layout and the draw order ask such questions of every object in every frame.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    std::string DebugName() const override;
    Tracked* RoutineScope() override;

    // Numbers the classes of component from 1, in the order in which they are first asked about: a table by class can
    // be a vector, faster to read than a map of type_infos.
    std::size_t TypeNumber() const;

protected:
    // When its object is first active, with every field of the whole template set. All the objects that become active
    // together are created before any of them is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // Do not call these two from an override: running them is how the engine learns that there is nothing to do.
    virtual void OnFrame() { hasFrameStep = false; }
    virtual void OnAfterFrame() { hasAfterFrameStep = false; }
    // For a step that has nothing to do for a while: the engine leaves it out until it is resumed.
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

    GameObject* owner = nullptr;
    mutable std::size_t typeNumber = 0;
    Tracked whileEnabled;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool stepping = false;
    bool hasFrameStep = true;
    bool hasAfterFrameStep = true;
};

template <class T>
T* Component::As() {
    // For each type number less one: where its T lies from its start. Within one most derived class that never moves.
    static constexpr std::ptrdiff_t notAskedYet = PTRDIFF_MIN, notAT = PTRDIFF_MAX;
    static std::vector<std::ptrdiff_t> offsets;
    const std::size_t number = TypeNumber();
    if (number > offsets.size())
        offsets.resize(number, notAskedYet);
    std::ptrdiff_t& offset = offsets[number - 1];
    auto* const start = reinterpret_cast<std::byte*>(this);
    if (offset == notAskedYet) {
        T* const cast = dynamic_cast<T*>(this);
        offset = cast ? reinterpret_cast<std::byte*>(cast) - start : notAT;
    }
    return offset == notAT ? nullptr : reinterpret_cast<T*>(start + offset);
}
