#pragma once

#include <memory>
#include <span>

#include "Engine/Animation/AnimatedField.h"
#include "Engine/Animation/StateMachine.h"
#include "Engine/Assets/Codec.h"

// A state machine's clips, bound to the fields and operations around one object. Content binds it while loading, so a
// wrong name is found then, and a template's copies look nothing up. What binding makes of the clips, their tracks,
// keys and event times, never changes, and all copies of a template share it; each keeps apart only its fields, the
// operations that its events call, and where the current state's tracks start from.
class AnimationRig {
public:
    const StateMachine& Machine() const { return *machine; }
    bool IsBound() const { return static_cast<bool>(machine); }
    // The times of the state's events, in order.
    std::span<const float> EventTimes(std::size_t state) const {
        const Clip& clip = shape->clips[state];
        return {shape->eventTimes.data() + clip.firstEvent, clip.eventCount};
    }
    void RunEvent(std::size_t state, std::size_t event) const {
        eventCalls[shape->clips[state].firstEvent + event].Invoke();
    }
    // Of the state's clip, kept at hand.
    float Length(std::size_t state) const { return shape->clips[state].length; }
    bool Loops(std::size_t state) const { return shape->clips[state].loop; }
    // The machine's transitions that may lead out of the state, in their order: from it, or from any state.
    const std::vector<std::size_t>& WaysOut(std::size_t state) const { return shape->clips[state].waysOut; }

    // Puts back the fields that the state leaves alone, and notes where the others start from.
    void Enter(std::size_t state);
    void Pose(std::size_t state, float time);
    // Asks for what posing the state reads, one link of the way at a time: each level from 0 below posingLinks reads
    // what the level before it asked for.
    static constexpr int posingLinks = 2;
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
        // In the shape's keys, which lie together so that a pose reads them at one go.
        std::uint32_t firstKey = 0;
        std::uint32_t keyCount = 0;
    };
    struct Clip {
        // In the shape's tracks and event times.
        std::uint32_t firstTrack = 0;
        std::uint32_t trackCount = 0;
        std::uint32_t firstEvent = 0;
        std::uint32_t eventCount = 0;
        float length = 0;
        bool loop = false;
        std::vector<std::size_t> waysOut;
    };
    // What binding makes of the machine for one template.
    struct Shape {
        // One for each state.
        std::vector<Clip> clips;
        std::vector<Track> tracks;
        std::vector<Key> keys;
        std::vector<float> eventTimes;
    };

    void BindClip(Shape& shape, const AnimationClip& clip, const Reader& reader);
    void BindTrack(Shape& shape, const AnimationClip::Track& track, const Reader& reader);
    std::size_t FieldIndex(const AnimatedField& field);
    std::span<const Track> TracksOf(const Clip& clip) const {
        return {shape->tracks.data() + clip.firstTrack, clip.trackCount};
    }
    std::span<const Key> KeysOf(const Track& track) const {
        return {shape->keys.data() + track.firstKey, track.keyCount};
    }
    AnimatedField::Value ValueOf(const Track& track, const Key& key);
    AnimatedField::Value Sample(const Track& track, const AnimatedField::Value& start, float time);

    Ref<StateMachine> machine;
    std::shared_ptr<const Shape> shape;
    std::vector<AnimatedField> fields;
    // Those of all the states' events, as the shape's event times lie.
    std::vector<Callbacks> eventCalls;
    // What each track of the current state's clip found in its field when the state was entered; it stands in for a
    // key at 0.
    std::vector<AnimatedField::Value> starts;
};

// Content writes the state machine.
template <>
struct Codec<AnimationRig> {
    static void Read(const Node& node, AnimationRig& rig, const Reader& reader);
    static void Relink(AnimationRig& rig, const Copies& copies);
};
