#pragma once

#include <bitset>

#include "Engine/Animation/AnimationRig.h"
#include "Engine/Scene/GameObject.h"

// Runs a state machine on its object. Whenever it is enabled it starts over in the first state, unless a state was
// played just before. A clip that has ended holds its last pose and costs nothing. An unknown name throws.
class Animator : public Component {
public:
    // Ignores the time scale.
    bool realTime = false;
    float speed = 1;
    // Starts anywhere in the first state, so that neighbours do not move in step.
    bool randomStart = false;

    // From its start, even when it is the current state. The first pose shows at once.
    void Play(std::string_view stateName);
    void PlayFrom(std::string_view stateName, float normalizedTime);

    // The transitions follow in the animators' turn of the frame.
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    const std::string& CurrentState() const { return rig.Machine().states[state].name; }
    // Of the current state, in seconds at this speed.
    float Length() const { return rig.Length(state) / speed; }
    // In passes through the current state's clip; it stops at 1 unless that loops.
    float NormalizedTime() const;

    // Takes a transition that is due and moves on. By 0 seconds, it shows the effect of new parameters at once.
    void Advance(float seconds);

    // For the frame loop.
    static void AdvanceAll();

    void Validate() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend Description<Animator>;

    std::size_t ParameterIndex(std::string_view name) const;
    void Enter(std::size_t newState, float normalizedTime);
    bool IsDue(const StateMachine::Transition& transition) const;
    const StateMachine::Transition* DueTransition() const;
    void TakeDueTransition();
    // False when one of them has left the state.
    bool RunDueEvents();
    bool IsAtRest() const;
    void Wake();
    static void PrefetchAll(const std::vector<Animator*>& animators);

    AnimationRig rig;
    std::bitset<32> parameters;
    std::size_t state = 0;
    // Within the current pass.
    float time = 0;
    int passesDone = 0;
    std::size_t eventsDone = 0;
    // Counts the states entered, which tells an event's caller that it has been overtaken.
    unsigned visit = 0;
    bool hasState = false;
    // It has something to do: a state that runs on, or a parameter that was set. Between two turns of the animators it
    // may be woken, but only their turn puts it to rest.
    bool awake = false;
};
