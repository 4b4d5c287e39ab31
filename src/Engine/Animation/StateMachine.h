#pragma once

#include <optional>

#include "Engine/Animation/AnimationClip.h"

// The states of an Animator and the ways between them; docs/animation.md shows the notation.
class StateMachine : public Asset {
public:
    struct State {
        std::string name;
        Ref<AnimationClip> clip;
    };
    struct Parameter {
        std::string name;
        // Cleared by the transition that it sets off.
        bool isTrigger = false;
    };
    struct Condition {
        std::size_t parameter = 0;
        bool value = true;
    };
    struct Transition {
        // Empty: from any other state, and on a trigger from the same one, too.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        // The normalised time that the old state must have reached.
        float exitTime = 0;
    };

    // It starts in the first.
    std::vector<State> states;
    std::vector<Parameter> parameters;
    // The first that is due is taken.
    std::vector<Transition> transitions;

    std::optional<std::size_t> FindState(std::string_view stateName) const;
    std::optional<std::size_t> FindParameter(std::string_view parameterName) const;

    void Validate() const override;
};
