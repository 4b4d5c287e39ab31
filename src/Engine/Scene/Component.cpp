/*
 * Moves a component through its life: created, enabled, disabled, destroyed. GameObject calls
 * CreateIfDue and FollowSwitches when something may have changed, and each compares flags to
 * decide whether a callback is due. While live, a component stands in one shared list per listed
 * role it plays, and its places array records the index, so leaving needs no search.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Scene/World.h"

DESCRIBE(Component, Object) {
    FIELDS(enabled);
    OPERATIONS(SetEnabled);
}

namespace {

struct EnabledByRole {
    std::array<std::vector<Component*>, listedRoles> lists;
    std::array<std::uint64_t, listedRoles> changes{};
};

// Each listed role among the bits, by index.
template <class Visit>
void ForEachListedRole(std::uint32_t roles, const Visit& visit) {
    for (std::size_t role = 0; role < listedRoles; ++role)
        if (roles & RoleBit(static_cast<Role>(role)))
            visit(role);
}

} // namespace

Component::~Component() {
    // A run that ends without quitting destroys its objects after their lists.
    if (live && FindService<EnabledByRole>())
        LeaveRoles();
}

const std::vector<Component*>& Component::Enabled(Role role) {
    return Service<EnabledByRole>().lists.at(static_cast<std::size_t>(role));
}

std::uint64_t Component::EnabledChanges(Role role) {
    return Service<EnabledByRole>().changes.at(static_cast<std::size_t>(role));
}

// The callback may only permute the list. A component dropped here would keep a stale place, and
// LeaveRoles would then overwrite another's entry. EnabledChanges does not count a reorder.
void Component::Reorder(Role role, const std::function<void(std::vector<Component*>&)>& reorder) {
    auto& list = Service<EnabledByRole>().lists.at(static_cast<std::size_t>(role));
    reorder(list);
    for (std::size_t place = 0; place < list.size(); ++place)
        list[place]->places[static_cast<std::size_t>(role)] = static_cast<std::uint32_t>(place);
}

void Component::JoinRoles() {
    const TypeInfo* type = Kind();
    joinedRoles = type ? type->roles : 0;
    ForEachListedRole(joinedRoles, [&](std::size_t role) {
        auto& lists = Service<EnabledByRole>();
        ++lists.changes[role];
        auto& list = lists.lists[role];
        places[role] = static_cast<std::uint32_t>(list.size());
        list.push_back(this);
    });
}

void Component::LeaveRoles() {
    // By what it joined: in a destructor it no longer plays them all.
    ForEachListedRole(std::exchange(joinedRoles, 0), [&](std::size_t role) {
        auto& lists = Service<EnabledByRole>();
        ++lists.changes[role];
        auto& list = lists.lists[role];
        // The last entry fills the gap, which keeps removal cheap but not the order. With [A, B,
        // C], A leaving puts C at place 0 and gives [C, B]. When this is itself the last, it is
        // written over itself and popped.
        Component* const last = list.back();
        list[places[role]] = last;
        last->places[role] = places[role];
        list.pop_back();
    });
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    FollowSwitches();
}

void Component::Destroy() {
    Service<World>().DestroyAtEndOfFrame(this);
}

std::string Component::DebugName() const {
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    return fmt::format("{} ({})", owner->Path(), type ? type->name : typeid(*this).name());
}

Tracked* Component::RoutineScope() {
    return owner->RoutineScope();
}

void Component::CreateIfDue() {
    // The activity test comes first, so an inactive owner leaves created false for a later try.
    // The flag is set before OnCreated, so a nested call cannot run it twice.
    if (owner->IsActiveInHierarchy() && !std::exchange(created, true))
        Guarded(this, [this] { OnCreated(); });
}

void Component::FollowSwitches() {
    const bool shouldLive = created && enabled && owner->IsActiveInHierarchy();
    // live changes before the callbacks run, so a callback that switches the component again
    // compares against the new state.
    if (std::exchange(live, shouldLive) == shouldLive)
        return;
    if (live) {
        Service<World>().Schedule(*this);
        JoinRoles();
        Guarded(this, [this] { OnEnabled(); });
    } else {
        LeaveRoles();
        // Subscriptions made through Listen end here, before OnDisabled runs.
        whileEnabled.ExpireRefs();
        Guarded(this, [this] { OnDisabled(); });
    }
}

void Component::Resume(bool& step) {
    // A walk of the steps that has passed it looks again.
    if (!std::exchange(step, true) && live)
        ++Service<World>().resumes;
}

void Component::NotifyDestroyed() {
    if (std::exchange(created, false))
        Guarded(this, [this] { OnDestroyed(); });
}
