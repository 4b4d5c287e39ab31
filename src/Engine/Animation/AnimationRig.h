#pragma once

#include <span>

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
    // Of the state's clip, kept at hand.
    float Length(std::size_t state) const { return clips[state].length; }
    bool Loops(std::size_t state) const { return clips[state].loop; }
    // The machine's transitions that may lead out of the state, in their order: from it, or from any state.
    const std::vector<std::size_t>& WaysOut(std::size_t state) const { return clips[state].waysOut; }

    // Puts back the fields that the state leaves alone, and notes where the others start from.
    void Enter(std::size_t state);
    void Pose(std::size_t state, float time);
    // Asks for what posing the state reads, one link of the way at a time: each level from 0 below posingLinks reads
    // what the level before it asked for.
    static constexpr int posingLinks = 4;
    void Prefetch(std::size_t state, int level) const;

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
        // In the rig's keys, which lie together so that a pose reads them at one go.
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
        // What the field held when the state was entered; it stands in for a key at 0.
        AnimatedField::Value start;
    };
    struct Clip {
        std::vector<Track> tracks;
        std::vector<Event> events;
        float length = 0;
        bool loop = false;
        std::vector<std::size_t> waysOut;
    };

    void BindClip(const AnimationClip& clip, const Reader& reader);
    void BindTrack(const AnimationClip::Track& track, const Reader& reader);
    std::size_t FieldIndex(const AnimatedField& field);
    std::span<const Key> KeysOf(const Track& track) const { return {keys.data() + track.firstKey, track.keyCount}; }
    AnimatedField::Value ValueOf(const Track& track, const Key& key);
    AnimatedField::Value Sample(const Track& track, float time);

    Ref<StateMachine> machine;
    std::vector<AnimatedField> fields;
    // One for each state.
    std::vector<Clip> clips;
    std::vector<Key> keys;
};

// Content writes the state machine.
template <>
struct Codec<AnimationRig> {
    static void Read(const Node& node, AnimationRig& rig, const Reader& reader);
    static void Relink(AnimationRig& rig, const Copies& copies);
};
