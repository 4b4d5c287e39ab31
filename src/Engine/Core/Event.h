#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

// The part of an Event that is the same for every payload.
class HandlerList {
public:
    void RemoveAll(const Tracked* owner);
    void Clear();
    std::size_t HandlerCount() const;

protected:
    // Tells one member function from another.
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;
    // The address of each of the payload's values.
    using Arguments = const void* const*;

    void Append(Tracked& owner, Tracked& scope, Identity identity, std::function<void(Arguments)> call);
    void RemoveLatest(const Tracked& owner, Identity identity);
    void CallAll(Arguments arguments);

private:
    struct Entry;

    // A list that no raise is walking, without the subscriptions that have ended.
    std::vector<Entry>& Edit();

    std::shared_ptr<std::vector<Entry>> entries;
};

// A list of handlers, called in the order they were added. A handler is a member function of its owner or any callable,
// takes the whole payload or nothing, and dies with its owner. Components mostly subscribe through Component::Listen.
template <class... Payload>
class Event : public HandlerList {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        AddFor(*owner, owner, std::move(handler));
    }

    // Ends by itself when the references to scope expire.
    template <class Owner, class Handler>
    void AddFor(Tracked& scope, Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Append(*owner, scope, IdentityOf(handler), [=](Arguments arguments) { Call(arguments, handler, owner); });
        else
            Append(*owner, scope, {}, [=](Arguments arguments) { Call(arguments, handler); });
    }

    // Takes out the latest entry for this member function of this owner.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        RemoveLatest(*owner, IdentityOf(method));
    }

    // Calls exactly those that were subscribed when it began, less the destroyed. A handler's error ends the raise.
    void Raise(const Payload&... payload) {
        const void* const arguments[] = {&payload..., nullptr};
        CallAll(arguments);
    }

private:
    template <class Handler, class... Owner>
    static void Call([[maybe_unused]] Arguments arguments, const Handler& handler, Owner*... owner) {
        if constexpr (std::invocable<const Handler&, Owner*..., const Payload&...>)
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                std::invoke(handler, owner..., *static_cast<const Payload*>(arguments[Index])...);
            }(std::index_sequence_for<Payload...>());
        else
            std::invoke(handler, owner...);
    }

    template <class Method>
    static Identity IdentityOf(Method method) {
        Identity identity{};
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }
};
