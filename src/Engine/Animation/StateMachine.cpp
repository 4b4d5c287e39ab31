/*
 * Reads state machines from content and turns the names of states and parameters into indices into
 * the machine's lists. Each shorthand has a reader that fills the machine it is given. Transitions
 * and their conditions look names up in what the machine already holds, so states, bools and
 * triggers have to be read before the transitions that mention them. An unknown name fails at the
 * node that contains it.
 */
#include "Engine/Animation/StateMachine.h"

#include "Engine/Assets/Describe.h"

namespace {

template <class Item>
std::optional<std::size_t> IndexOf(const std::vector<Item>& items, std::string_view name) {
    // Of two items with the same name, the first is found.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

std::size_t ReadState(const StateMachine& machine, const Node& node) {
    if (const auto state = machine.FindState(node.Text()))
        return *state;
    node.Fail(fmt::format("there is no state '{}'", node.Text()));
}

template <bool IsTrigger>
void ReadParameters(StateMachine& machine, const Node& node) {
    // Bools and triggers share one list, so a condition needs just one index for either.
    for (const Node& name : node.Items())
        machine.parameters.push_back({name.Text(), IsTrigger});
}

// A clip's name, a clip in place, or {clip: Name}; "next" beside either is the state's own.
Ref<AnimationClip> ReadClip(const Node& state) {
    if (state.IsScalar())
        return ReadAs<Ref<AnimationClip>>(state);
    // "next" is taken out before the rest is read as a clip. If only "clip" remains, its value is
    // read; otherwise the clip is written in place and is passed on as a map without "next".
    std::vector<Node> members = state.Members();
    std::erase_if(members, [](const Node& member) { return member.Key() == "next"; });
    const bool isNamed = members.size() == 1 && state["clip"];
    return ReadAs<Ref<AnimationClip>>(isNamed ? state["clip"] : state.WithChildren(Node::Kind::Map, members));
}

void ReadStates(StateMachine& machine, const Node& node) {
    for (const Node& state : node.Members())
        if (!state.IsNone())
            machine.states.push_back({state.Key(), ReadClip(state)});
    // A second pass, so that "next" can name a state further down. No conditions and an exit time
    // of 1 let the clip play through once before the change.
    for (const Node& state : node.Members())
        if (const Node next = state["next"])
            machine.transitions.push_back({machine.FindState(state.Key()), ReadState(machine, next), {}, 1});
}

// "Name" or "not Name".
StateMachine::Condition ReadCondition(const StateMachine& machine, const Node& node) {
    constexpr std::string_view negation = "not ";
    // "not open" gives the parameter "open" with false as the wanted value.
    const bool negated = node.Text().starts_with(negation);
    const std::string name = node.Text().substr(negated ? negation.size() : 0);
    if (const auto parameter = machine.FindParameter(name))
        return {*parameter, !negated};
    node.Fail(fmt::format("'{}' is not among the bools or triggers", name));
}

StateMachine::Transition ReadTransition(const StateMachine& machine, const Node& node) {
    // With neither "when" nor "exitTime", nothing would hold the transition back.
    if (!node["to"] || (!node["when"] && !node["exitTime"]))
        node.Fail("a transition needs 'to', and 'when' or 'exitTime'");
    StateMachine::Transition transition;
    for (const Node& member : node.Members()) {
        if (member.Key() == "from")
            transition.from = ReadState(machine, member);
        else if (member.Key() == "to")
            transition.to = ReadState(machine, member);
        else if (member.Key() == "exitTime")
            transition.exitTime = ReadAs<float>(member);
        else if (member.Key() == "when")
            for (const Node& condition : member.IsList() ? member.Items() : std::vector{member})
                transition.conditions.push_back(ReadCondition(machine, condition));
        else
            member.Fail("a transition has no such field");
    }
    return transition;
}

// They go before the states' own "next".
void ReadTransitions(StateMachine& machine, const Node& node) {
    // An insertion can move the whole list, so the place is taken anew from each one. If A and B
    // are read while N is already there, the order becomes A, B, N; as the first that is due is
    // taken, A and B have precedence.
    auto place = machine.transitions.begin();
    for (const Node& item : node.Items())
        place = machine.transitions.insert(place, ReadTransition(machine, item)) + 1;
}

} // namespace

DESCRIBE(StateMachine, Asset) {
    type.Shorthand<ReadParameters<false>>("bools");
    type.Shorthand<ReadParameters<true>>("triggers");
    type.Shorthand<ReadStates>("states");
    type.Shorthand<ReadTransitions>("transitions");
}

std::optional<std::size_t> StateMachine::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName);
}

std::optional<std::size_t> StateMachine::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

void StateMachine::Validate() const {
    // The first state is where a machine starts, so there has to be one.
    if (states.empty())
        throw std::invalid_argument("a state machine needs a state");
}
