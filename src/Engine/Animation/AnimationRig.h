#pragma once

#include "Engine/Animation/AnimatedField.h"
#include "Engine/Animation/StateMachine.h"
#include "Engine/Assets/Codec.h"

// A state machine's clips, bound to the fields and operations around one object. Content binds it while loading, so a
// wrong name is found then, and a template's copies look nothing up.
class AnimationRig {
public:
    struct Event {
        float time = 0;
        Callbacks calls;
    };

    const StateMachine& Machine() const { return *machine; }
    bool IsBound() const { return static_cast<bool>(machine); }
    const std::vector<Event>& Events(std::size_t state) const { return clips[state].events; }

    // Puts back the fields that the state leaves alone, and notes where the others start from.
    void Enter(std::size_t state);
    void Pose(std::size_t state, float time);

private:
    friend Codec<AnimationRig>;

    enum class Blend { Replace, Add, Multiply };
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;
        AnimatedField::Value value;
    };
    struct Track {
        std::size_t field = 0;
        Blend blend = Blend::Replace;
        std::vector<Key> keys;
        // What the field held when the state was entered; it stands in for a key at 0.
        AnimatedField::Value start;
    };
    struct Clip {
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    void BindClip(const AnimationClip& clip, const Reader& reader);
    void BindTrack(const AnimationClip::Track& track, const Reader& reader);
    std::size_t FieldIndex(const AnimatedField& field);
    AnimatedField::Value ValueOf(const Track& track, const Key& key);
    AnimatedField::Value Sample(const Track& track, float time);

    Ref<StateMachine> machine;
    std::vector<AnimatedField> fields;
    // One for each state.
    std::vector<Clip> clips;
};

// Content writes the state machine.
template <>
struct Codec<AnimationRig> {
    static void Read(const Node& node, AnimationRig& rig, const Reader& reader);
    static void Relink(AnimationRig& rig, const Copies& copies);
};
