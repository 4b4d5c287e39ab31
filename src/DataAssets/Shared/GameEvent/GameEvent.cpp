/*
 * Keeps an event's listeners and calls them on a raise; components add and remove themselves as
 * they are enabled and disabled.
 */
#include "DataAssets/Shared/GameEvent/GameEvent.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(GameEvent, Asset) {
    OPERATIONS(Raise);
}

DESCRIBE(EventListener, Component) {
    FIELDS(gameEvent, VantorEvent);
}

void GameEvent::Register(const Ref<EventListener>& listener) {
    listeners.push_back(listener);
}

void GameEvent::Unregister(const Ref<EventListener>& listener) {
    // Removes one entry at most, and ignores a listener that isn't registered.
    if (const auto found = std::find(listeners.begin(), listeners.end(), listener); found != listeners.end())
        listeners.erase(found);
}

void GameEvent::Raise(GameObject& raiser) {
    // Set before the callbacks run, so they can read who raised the event.
    invoker = &raiser;
    // A copy, since the callbacks may add and remove listeners.
    for (const auto& listener : std::vector(listeners.rbegin(), listeners.rend()))
        if (listener)
            listener->OnEventRaised();
}
