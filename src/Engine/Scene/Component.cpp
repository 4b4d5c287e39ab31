#include "Engine/Scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "Engine/Assets/Describe.h"
#include "Engine/Scene/World.h"

DESCRIBE(Component, Object) {
    FIELDS(enabled);
    OPERATIONS(SetEnabled);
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
    if (owner->IsActiveInHierarchy() && !std::exchange(created, true))
        Guarded(this, [this] { OnCreated(); });
}

void Component::FollowSwitches() {
    const bool shouldLive = created && enabled && owner->IsActiveInHierarchy();
    if (std::exchange(live, shouldLive) == shouldLive)
        return;
    if (live) {
        Service<World>().Schedule(*this);
        Guarded(this, [this] { OnEnabled(); });
    } else {
        whileEnabled.ExpireRefs();
        Guarded(this, [this] { OnDisabled(); });
    }
}

void Component::Resume(bool& step) {
    step = true;
    // One that is not live is scheduled when it is enabled.
    if (live)
        Service<World>().Schedule(*this);
}

void Component::NotifyDestroyed() {
    if (std::exchange(created, false))
        Guarded(this, [this] { OnDestroyed(); });
}

std::size_t Component::TypeNumber() const {
    if (typeNumber == 0) {
        static std::unordered_map<std::type_index, std::size_t> numbers;
        typeNumber = numbers.try_emplace(typeid(*this), numbers.size() + 1).first->second;
    }
    return typeNumber;
}
