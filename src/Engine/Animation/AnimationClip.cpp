/*
 * Reads a clip from its content node. DESCRIBE hands "tracks" and "events" to their own readers,
 * and both turn a node into keys through ReadKeys, which also stretches the clip's length to the
 * last key.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Assets/Describe.h"

namespace {

// "0.3: value" or "0.3 OutBack: value".
AnimationClip::Key ReadKey(const Node& node, Ease usualEase) {
    const std::string& label = node.Key();
    const auto space = label.find(' ');
    // In "0.3 OutBack" the space is at 3, so "OutBack" is the ease and "0.3" the time.
    const Ease ease = space == std::string::npos ? usualEase : ReadAs<Ease>(node.WithText(label.substr(space + 1)));
    return {ReadAs<float>(node.WithText(label.substr(0, space))), ease, node};
}

// A bare value is one key at the start.
std::vector<AnimationClip::Key> ReadKeys(AnimationClip& clip, const Node& node) {
    if (!node.IsMap())
        return {{.value = node}};
    std::vector<AnimationClip::Key> keys;
    for (const Node& member : node.Members()) {
        const AnimationClip::Key key = ReadKey(member, clip.ease);
        // Equal times fail too, because sampling divides by the gap between two keys.
        if (key.time < 0 || (!keys.empty() && key.time <= keys.back().time))
            member.Fail("the times must rise from 0");
        // This only lengthens: a length of 2 with a key at 3 becomes 3, while 5 stays 5.
        clip.length = std::max(clip.length, key.time);
        keys.push_back(key);
    }
    if (keys.empty())
        node.Fail("expected at least one key");
    return keys;
}

void ReadTracks(AnimationClip& clip, const Node& node) {
    for (const Node& track : node.Members())
        if (!track.IsNone())
            clip.tracks.push_back({track, ReadKeys(clip, track)});
}

void ReadEvents(AnimationClip& clip, const Node& node) {
    clip.events = ReadKeys(clip, node);
}

} // namespace

DESCRIBE(AnimationClip, Asset) {
    FIELDS(ease, loop, length);
    type.Shorthand<ReadTracks>("tracks");
    type.Shorthand<ReadEvents>("events");
}

void AnimationClip::Validate() const {
    if (loop && length <= 0)
        throw std::invalid_argument("a clip that loops needs a length");
}
