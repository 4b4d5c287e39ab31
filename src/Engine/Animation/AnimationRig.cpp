#include "Engine/Animation/AnimationRig.h"

#include "Engine/Core/Prefetch.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/GameObject.h"

namespace {

// "Header/Icon.Image.color.a *", of which all but the field may be left out.
struct TrackName {
    std::string path;
    std::string type;
    std::string field;
    std::optional<int> channel;
    char sign = 0;
};

// Takes the last part off a dotted name.
std::string TakeLast(std::string& name) {
    const auto dot = name.rfind('.');
    std::string last = name.substr(dot + 1);
    name.resize(dot == std::string::npos ? 0 : dot);
    return last;
}

TrackName ParseTrackName(std::string text) {
    TrackName name;
    if (text.ends_with(" +") || text.ends_with(" *")) {
        name.sign = text.back();
        text.resize(text.size() - 2);
    }
    name.field = TakeLast(text);
    for (const std::string_view channels : {"xy", "rgba"}) {
        if (name.field.size() == 1 && channels.find(name.field) != std::string_view::npos) {
            name.channel = static_cast<int>(channels.find(name.field));
            name.field = TakeLast(text);
        }
    }
    if (text.find('.') != std::string::npos)
        name.type = TakeLast(text);
    name.path = text.empty() ? "self" : text;
    return name;
}

// The object itself and those of its components that have the field.
std::vector<Ref<Object>> Holders(GameObject& object, std::string_view typeName, std::string_view field) {
    std::vector<Ref<Object>> holders{&object};
    for (const auto& component : object.Components())
        holders.emplace_back(component.get());
    std::erase_if(holders, [&](const Ref<Object>& holder) {
        const TypeInfo& type = TypeInfo::Of(*holder);
        return (!typeName.empty() && type.name != typeName) || !type.FindField(field);
    });
    return holders;
}

Ref<Object> FindHolder(const TrackName& name, const Node& place, const Reader& reader) {
    // "Image.color" means the object's own Image before it means a child of that name.
    auto holders = Holders(*reader.object, name.path, name.field);
    if (holders.empty()) {
        const Ref<GameObject> object = reader.FindObject(name.path, place);
        if (!object)
            place.Fail(fmt::format("there is no object '{}' near {}", name.path, reader.object->Path()));
        holders = Holders(*object, name.type, name.field);
        if (holders.empty())
            place.Fail(fmt::format("{} has no field '{}'", object->Path(), name.field));
    }
    if (holders.size() > 1 && !holders.front().As<GameObject>())
        place.Fail(fmt::format("'{}' fits several components; write Object.Type.field", name.field));
    return holders.front();
}

// 0 for a field that cannot be animated.
int ChannelCount(const FieldInfo& field) {
    const auto is = [&](const std::type_info& type) { return field.type && *field.type == type; };
    if (is(typeid(Color)))
        return 4;
    if (is(typeid(Vec2)))
        return 2;
    return is(typeid(float)) || is(typeid(bool)) || is(typeid(Ref<Sprite>)) ? 1 : 0;
}

AnimatedField::Value ReadValue(const Node& node, const std::type_info& type, int channel) {
    if (type == typeid(Vec2))
        return ReadAs<Vec2>(node)[channel];
    if (type == typeid(Color)) {
        const auto color = ReadAs<Color>(node);
        return Vec4(color.r, color.g, color.b, color.a)[channel];
    }
    if (type == typeid(bool))
        return ReadAs<bool>(node);
    if (type == typeid(Ref<Sprite>))
        return ReadAs<Ref<Sprite>>(node);
    return ReadAs<float>(node);
}

} // namespace

void Codec<AnimationRig>::Read(const Node& node, AnimationRig& rig, const Reader& reader) {
    rig = {};
    rig.machine = ReadAs<Ref<StateMachine>>(node, reader);
    if (rig.machine)
        for (const StateMachine::State& state : rig.machine->states)
            rig.BindClip(*state.clip, reader);
}

void Codec<AnimationRig>::Relink(AnimationRig& rig, const Copies& copies) {
    for (AnimatedField& field : rig.fields)
        field.Relink(copies);
    for (AnimationRig::Clip& clip : rig.clips)
        for (AnimationRig::Event& event : clip.events)
            Codec<Callbacks>::Relink(event.calls, copies);
}

void AnimationRig::BindClip(const AnimationClip& clip, const Reader& reader) {
    const std::size_t state = clips.size();
    clips.push_back({.length = clip.length, .loop = clip.loop});
    for (std::size_t i = 0; i < machine->transitions.size(); ++i) {
        const StateMachine::Transition& transition = machine->transitions[i];
        const auto isTrigger = [&](const auto& condition) {
            return machine->parameters[condition.parameter].isTrigger;
        };
        // From any state, a trigger may lead back into the same one.
        if (transition.from ? transition.from == state
                            : transition.to != state || std::ranges::any_of(transition.conditions, isTrigger))
            clips.back().waysOut.push_back(i);
    }
    for (const AnimationClip::Track& track : clip.tracks)
        BindTrack(track, reader);
    for (const AnimationClip::Key& event : clip.events)
        clips.back().events.push_back({event.time, ReadAs<Callbacks>(event.value, reader)});
}

void AnimationRig::BindTrack(const AnimationClip::Track& track, const Reader& reader) {
    const Node& place = track.definition;
    const TrackName name = ParseTrackName(place.Key());
    const Ref<Object> holder = FindHolder(name, place, reader);
    const FieldInfo& field = *TypeInfo::Of(*holder).FindField(name.field);
    const int channels = ChannelCount(field);
    if (channels == 0)
        place.Fail("only numbers, vectors, colours, switches and sprites can be animated");
    if (name.channel && (channels == 1 || *name.channel >= channels))
        place.Fail(fmt::format("'{}' has no such channel", name.field));

    const Blend blend = name.sign == '+' ? Blend::Add : name.sign == '*' ? Blend::Multiply : Blend::Replace;
    for (int channel = 0; channel < channels; ++channel) {
        if (name.channel.value_or(channel) != channel)
            continue;
        const std::size_t fieldIndex = FieldIndex({holder, field, channel, holder == reader.object});
        clips.back().tracks.push_back({.field = fieldIndex,
                                       .blend = blend,
                                       .firstKey = static_cast<std::uint32_t>(keys.size()),
                                       .keyCount = static_cast<std::uint32_t>(track.keys.size())});
        for (const auto& [time, ease, value] : track.keys)
            keys.push_back({time, ease, ReadValue(value, name.channel ? typeid(float) : *field.type, channel)});
        if (blend != Blend::Replace && !std::holds_alternative<float>(KeysOf(clips.back().tracks.back())[0].value))
            place.Fail("only numbers can be added or multiplied");
    }
}

std::size_t AnimationRig::FieldIndex(const AnimatedField& field) {
    const auto found = std::ranges::find_if(fields, [&](const AnimatedField& known) { return known.IsSameAs(field); });
    const auto index = static_cast<std::size_t>(found - fields.begin());
    if (found == fields.end())
        fields.push_back(field);
    return index;
}

void AnimationRig::Enter(std::size_t state) {
    std::vector<Track>& tracks = clips[state].tracks;
    for (std::size_t field = 0; field < fields.size(); ++field)
        if (std::ranges::count(tracks, field, &Track::field) == 0)
            fields[field].Release();
    for (Track& track : tracks)
        if (fields[track.field].IsThere())
            track.start = fields[track.field].Read();
}

void AnimationRig::Pose(std::size_t state, float time) {
    for (const Track& track : clips[state].tracks)
        if (fields[track.field].IsThere())
            fields[track.field].Animate(Sample(track, time));
}

void AnimationRig::Prefetch(std::size_t state, int level) const {
    const Clip& clip = clips[state];
    if (level == 0) {
        ::Prefetch(&clip);
    } else if (level == 1) {
        ::Prefetch(clip.tracks.data(), clip.tracks.size());
        ::Prefetch(clip.waysOut.data(), clip.waysOut.size());
    } else if (level == 2) {
        for (const Track& track : clip.tracks) {
            ::Prefetch(&fields[track.field]);
            ::Prefetch(keys.data() + track.firstKey, track.keyCount);
        }
    } else {
        for (const Track& track : clip.tracks)
            fields[track.field].Prefetch();
    }
}

AnimatedField::Value AnimationRig::ValueOf(const Track& track, const Key& key) {
    if (track.blend == Blend::Replace)
        return key.value;
    const float rest = std::get<float>(fields[track.field].Rest());
    return track.blend == Blend::Add ? rest + std::get<float>(key.value) : rest * std::get<float>(key.value);
}

AnimatedField::Value AnimationRig::Sample(const Track& track, float time) {
    const std::span<const Key> keys = KeysOf(track);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key* last = next == keys.begin() ? nullptr : &*std::prev(next);
    AnimatedField::Value from = last ? ValueOf(track, *last) : track.start;
    if (next == keys.end() || !std::holds_alternative<float>(from))
        return from;
    const float since = last ? last->time : 0;
    const float progress = Evaluate(next->ease, (time - since) / (next->time - since));
    return Lerp(std::get<float>(from), std::get<float>(ValueOf(track, *next)), progress);
}
