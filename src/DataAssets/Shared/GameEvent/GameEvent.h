#pragma once

#include "Engine/Prelude.h"

class EventListener;

// An event without a payload, to which content attaches its own callbacks through EventListener.
class GameEvent : public Asset {
public:
    // The object that raised it last.
    Ref<GameObject> invoker;

    void Register(const Ref<EventListener>& listener);
    void Unregister(const Ref<EventListener>& listener);
    // Runs those that were registered when it began, the latest first.
    void Raise(GameObject& raiser);

private:
    std::vector<Ref<EventListener>> listeners;
};

// Runs its callbacks whenever its event is raised while it is enabled.
class EventListener : public Component {
public:
    Ref<GameEvent> gameEvent;
    Callbacks VantorEvent;

    void OnEventRaised() const { VantorEvent.Invoke(); }

protected:
    void OnEnabled() override { gameEvent->Register(this); }
    void OnDisabled() override { gameEvent->Unregister(this); }
};
