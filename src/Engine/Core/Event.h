#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

// A list of handlers, called in the order they were added. A handler is a member function of its owner or any callable,
// takes the whole payload or nothing, and dies with its owner. Components mostly subscribe through Component::Listen.
template <class... Payload>
class Event {
public:
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        AddFor(*owner, owner, std::move(handler));
    }

    // Ends by itself when the references to scope expire.
    template <class Owner, class Handler>
    void AddFor(Tracked& scope, Owner* owner, Handler handler) {
        const Identity identity = IdentityOf(handler);
        auto call = [owner, handler = std::move(handler)]([[maybe_unused]] const Payload&... payload) {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::invocable<const Handler&, const Payload&...>)
                    handler(payload...);
                else
                    handler();
                (void)owner;
            } else if constexpr (std::invocable<Handler, Owner*, const Payload&...>) {
                (owner->*handler)(payload...);
            } else {
                (owner->*handler)();
            }
        };
        Edit().push_back({owner, &scope, identity, std::move(call)});
    }

    // Takes out the latest entry for this member function of this owner.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        auto& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) {
            return entry.owner == owner && entry.identity == IdentityOf(method);
        });
        if (found != list.rend())
            list.erase(std::next(found).base());
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { entries.reset(); }

    std::size_t HandlerCount() const { return entries ? entries->size() - std::ranges::count_if(*entries, Ended) : 0; }

    // Calls exactly those that were subscribed when it began, less the destroyed. A handler's error ends the raise.
    void Raise(const Payload&... payload) {
        if (!entries)
            return;
        if (std::ranges::any_of(*entries, Ended))
            Edit();
        const std::shared_ptr<const Entries> subscribed = entries;
        for (const Entry& entry : *subscribed)
            if (entry.owner)
                entry.call(payload...);
    }

private:
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;
    struct Entry {
        Ref<Tracked> owner;
        Ref<Tracked> scope;
        Identity identity;
        std::function<void(const Payload&...)> call;
    };
    using Entries = std::vector<Entry>;

    static bool Ended(const Entry& entry) { return !entry.owner || !entry.scope; }

    template <class Handler>
    static Identity IdentityOf([[maybe_unused]] const Handler& handler) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::memcpy(identity.data(), &handler, sizeof handler);
        return identity;
    }

    // A list that no raise is walking, without the subscriptions that have ended.
    Entries& Edit() {
        if (entries.use_count() != 1)
            entries = entries ? std::make_shared<Entries>(*entries) : std::make_shared<Entries>();
        std::erase_if(*entries, Ended);
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};
