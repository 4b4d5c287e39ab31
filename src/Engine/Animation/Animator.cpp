#include "Engine/Animation/Animator.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Prefetch.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace {

// The enabled animators that have something to do as the turn begins; kept from frame to frame so as not to allocate.
struct AnimatorTurn {
    std::vector<Animator*> list;
};

} // namespace

DESCRIBE(Animator, Component) {
    type.Field<&Self::rig>("machine");
    FIELDS(realTime, speed, randomStart);
    OPERATIONS(Play, SetTrigger, ResetTrigger);
}

void Animator::Validate() const {
    if (!rig.IsBound())
        throw std::invalid_argument("an animator needs a machine");
    if (rig.Machine().parameters.size() > parameters.size())
        throw std::invalid_argument("the machine has too many parameters");
    if (speed <= 0)
        throw std::invalid_argument("the speed must be above 0");
}

void Animator::OnEnabled() {
    if (!hasState)
        Enter(0, randomStart ? Random::Range(0, 1) : 0);
    Wake();
}

void Animator::OnDisabled() {
    hasState = false;
    ++visit;
    for (std::size_t i = 0; i < rig.Machine().parameters.size(); ++i)
        if (rig.Machine().parameters[i].isTrigger)
            parameters.reset(i);
}

void Animator::Play(std::string_view stateName) {
    PlayFrom(stateName, 0);
}

void Animator::PlayFrom(std::string_view stateName, float normalizedTime) {
    const auto found = rig.Machine().FindState(stateName);
    if (!found)
        throw std::invalid_argument(fmt::format("{} has no state '{}'", DebugName(), stateName));
    Enter(*found, Clamp01(normalizedTime));
}

std::size_t Animator::ParameterIndex(std::string_view name) const {
    if (const auto found = rig.Machine().FindParameter(name))
        return *found;
    throw std::invalid_argument(fmt::format("{} has no parameter '{}'", DebugName(), name));
}

void Animator::SetBool(std::string_view name, bool value) {
    parameters[ParameterIndex(name)] = value;
    Wake();
}

float Animator::NormalizedTime() const {
    const float length = rig.Length(state);
    return length > 0 ? static_cast<float>(passesDone) + time / length : 1;
}

void Animator::Enter(std::size_t newState, float normalizedTime) {
    state = newState;
    time = normalizedTime * rig.Length(state);
    passesDone = 0;
    eventsDone = std::ranges::count_if(rig.EventTimes(state), [&](float eventTime) { return eventTime < time; });
    hasState = true;
    ++visit;
    Wake();
    rig.Enter(state);
    rig.Pose(state, time);
}

bool Animator::IsDue(const StateMachine::Transition& transition) const {
    const auto holds = [&](const auto& condition) { return parameters[condition.parameter] == condition.value; };
    return NormalizedTime() >= transition.exitTime && std::ranges::all_of(transition.conditions, holds);
}

const StateMachine::Transition* Animator::DueTransition() const {
    // Most states have no way out, and then the machine stays untouched.
    for (const std::size_t way : rig.WaysOut(state))
        if (const StateMachine::Transition& transition = rig.Machine().transitions[way]; IsDue(transition))
            return &transition;
    return nullptr;
}

void Animator::TakeDueTransition() {
    const StateMachine::Transition* transition = DueTransition();
    if (!transition)
        return;
    for (const StateMachine::Condition& condition : transition->conditions)
        if (rig.Machine().parameters[condition.parameter].isTrigger)
            parameters.reset(condition.parameter);
    Enter(transition->to, 0);
}

bool Animator::RunDueEvents() {
    const unsigned thisVisit = visit;
    const std::span<const float> times = rig.EventTimes(state);
    while (visit == thisVisit && eventsDone < times.size() && times[eventsDone] <= time)
        rig.RunEvent(state, eventsDone++);
    return visit == thisVisit;
}

void Animator::Advance(float seconds) {
    if (!hasState)
        return;
    TakeDueTransition();
    const float length = rig.Length(state);
    time += seconds * speed;
    for (; rig.Loops(state) && time >= length; time -= length) {
        if (!RunDueEvents())
            return;
        ++passesDone;
        eventsDone = 0;
    }
    time = std::min(time, length);
    rig.Pose(state, time);
    RunDueEvents();
}

bool Animator::IsAtRest() const {
    return !rig.Loops(state) && time >= rig.Length(state) && eventsDone == rig.EventTimes(state).size() &&
           !DueTransition();
}

void Animator::Wake() {
    awake = true;
}

// Each advance follows a chain of its own through memory: the animator, its state's clip, the clip's tracks, their
// fields and keys, and what the fields write to. Taken one animator after another, every link waits for memory, and
// most frames have dozens of animators awake. Asking for one link of every chain at a time brings them side by side.
void Animator::PrefetchAll(const std::vector<Animator*>& animators) {
    for (int level = 0; level < AnimationRig::posingLinks; ++level)
        for (const Animator* animator : animators)
            if (animator->hasState)
                animator->rig.Prefetch(animator->state, level);
}

void Animator::AdvanceAll() {
    auto& animators = Service<AnimatorTurn>().list;
    animators.clear();
    const std::vector<Component*>& enabled = Enabled(Role::Animates);
    for (Component* component : enabled)
        Prefetch(component);
    for (Component* component : enabled)
        if (auto* animator = static_cast<Animator*>(component); animator->awake)
            animators.push_back(animator);
    PrefetchAll(animators);
    // Events may wake others, which then wait for the next turn, and may switch them off.
    for (Animator* animator : animators) {
        if (!animator->IsActiveAndEnabled())
            continue;
        try {
            animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta());
        } catch (const std::exception& error) {
            ReportError(animator, error);
        }
    }
    for (Animator* animator : animators)
        animator->awake = animator->IsActiveAndEnabled() && !animator->IsAtRest();
}
