/*
 * Keeps the subscriptions in a shared vector that is copied only when needed. A raise holds its
 * own pointer to the list while it calls the handlers, and every change but Clear goes through
 * Edit, which makes a new list if a raise still holds the old one.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

struct HandlerList::Entry {
    Ref<Tracked> owner;
    Ref<Tracked> scope;
    Identity identity;
    std::function<void(Arguments)> call;

    bool HasEnded() const { return !owner || !scope; }
};

void HandlerList::Append(Tracked& owner, Tracked& scope, Identity identity, std::function<void(Arguments)> call) {
    Edit().push_back({&owner, &scope, identity, std::move(call)});
}

void HandlerList::RemoveLatest(const Tracked& owner, Identity identity) {
    auto& list = Edit();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) {
        return entry.owner == &owner && entry.identity == identity;
    });
    if (found != list.rend())
        list.erase(std::next(found).base());
}

void HandlerList::RemoveAll(const Tracked* owner) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
}

void HandlerList::Clear() {
    // Drops only this pointer; a raise under way goes on with its own.
    entries.reset();
}

std::size_t HandlerList::HandlerCount() const {
    return entries ? entries->size() - std::ranges::count_if(*entries, &Entry::HasEnded) : 0;
}

void HandlerList::CallAll(Arguments arguments) {
    if (!entries)
        return;
    // Called for its sweep alone, before the list is taken for this raise.
    if (std::ranges::any_of(*entries, &Entry::HasEnded))
        Edit();
    const std::shared_ptr<const std::vector<Entry>> subscribed = entries;
    for (const Entry& entry : *subscribed)
        if (entry.owner)
            entry.call(arguments);
}

std::vector<HandlerList::Entry>& HandlerList::Edit() {
    // The count is 0 before the first subscription and above 1 during a raise; both need a new
    // vector.
    if (entries.use_count() != 1)
        entries = std::make_shared<std::vector<Entry>>(entries ? *entries : std::vector<Entry>());
    std::erase_if(*entries, std::mem_fn(&Entry::HasEnded));
    return *entries;
}
