/*
 * Binds the clips of a state machine to the fields around one object, then samples them to pose
 * it. Reading fills a Shape clip by clip, while the rig itself gathers the fields, the event calls
 * and room for the starting values. Everything refers to everything else by index, so copies can
 * share the Shape and keep their own fields. Enter has to run before Pose for the same state,
 * since it fills the starts that Pose hands to Sample.
 */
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
    // Without a dot, npos + 1 wraps to 0, so the whole name is taken and an empty one is left.
    const auto dot = name.rfind('.');
    std::string last = name.substr(dot + 1);
    name.resize(dot == std::string::npos ? 0 : dot);
    return last;
}

// Parts come off from the right: "Header/Icon.Image.color.a *" gives the sign '*', then channel 3
// of "color", the type "Image" and the path "Header/Icon".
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
    // With one part left it becomes the path, even if it is meant as a type: "Image.color" yields
    // the path "Image" and no type. FindHolder settles which it is.
    if (text.find('.') != std::string::npos)
        name.type = TakeLast(text);
    name.path = text.empty() ? "self" : text;
    return name;
}

// The object itself and those of its components that have the field.
std::vector<Ref<Object>> Holders(GameObject& object, std::string_view typeName, std::string_view field) {
    // The object goes first and erase_if keeps the order, so FindHolder can tell from the front
    // whether the object itself has the field.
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
    // The object's own field wins over those of its components; only components among themselves
    // are ambiguous.
    if (holders.size() > 1 && !holders.front().As<GameObject>())
        place.Fail(fmt::format("'{}' fits several components; write Object.Type.field", name.field));
    return holders.front();
}

// 0 for a field that cannot be animated.
int ChannelCount(const FieldInfo& field) {
    // A field without a type matches nothing and gets 0 channels, so BindTrack fails before it
    // would dereference that type.
    const auto is = [&](const std::type_info& type) { return field.type && *field.type == type; };
    if (is(typeid(Color)))
        return 4;
    if (is(typeid(Vec2)))
        return 2;
    return is(typeid(float)) || is(typeid(bool)) || is(typeid(Ref<Sprite>)) ? 1 : 0;
}

// A track on a whole vector or colour reads the full value once for each channel and picks one
// number from it. For a track that names its channel, BindTrack passes float as the type, so
// "color.a" takes a plain 0.5.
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
    if (!rig.machine)
        return;
    auto shape = std::make_shared<AnimationRig::Shape>();
    // One clip is bound for each state, in the states' order, so a state's index is also its
    // clip's index.
    for (const StateMachine::State& state : rig.machine->states)
        rig.BindClip(*shape, *state.clip, reader);
    // The shape is const from here on. Until now the rig has had none, so the binding methods work
    // on the one passed to them and cannot use TracksOf or KeysOf.
    rig.shape = std::move(shape);
}

// Only what points at particular objects needs to follow the copy; the shape holds indices and
// values that fit every copy.
void Codec<AnimationRig>::Relink(AnimationRig& rig, const Copies& copies) {
    for (AnimatedField& field : rig.fields)
        field.Relink(copies);
    for (Callbacks& calls : rig.eventCalls)
        Codec<Callbacks>::Relink(calls, copies);
}

void AnimationRig::BindClip(Shape& shape, const AnimationClip& clip, const Reader& reader) {
    const std::size_t state = shape.clips.size();
    shape.clips.push_back({.firstTrack = static_cast<std::uint32_t>(shape.tracks.size()),
                           .firstEvent = static_cast<std::uint32_t>(shape.eventTimes.size()),
                           .length = clip.length,
                           .loop = clip.loop});
    // This reference stays valid because nothing below adds to the clips; binding tracks grows
    // only the tracks, the keys and the rig's fields.
    Clip& bound = shape.clips.back();
    for (std::size_t i = 0; i < machine->transitions.size(); ++i) {
        const StateMachine::Transition& transition = machine->transitions[i];
        // A trigger is reset when its transition is taken, so re-entering the same state happens
        // once. A plain switch would stay set and restart the state turn after turn.
        const auto isTrigger = [&](const auto& condition) {
            return machine->parameters[condition.parameter].isTrigger;
        };
        // From any state, a trigger may lead back into the same one.
        if (transition.from ? transition.from == state
                            : transition.to != state || std::ranges::any_of(transition.conditions, isTrigger))
            bound.waysOut.push_back(i);
    }
    for (const AnimationClip::Track& track : clip.tracks)
        BindTrack(shape, track, reader);
    // Counted from what was added, not from the clip's own tracks, since one track on a colour
    // becomes four here.
    bound.trackCount = static_cast<std::uint32_t>(shape.tracks.size()) - bound.firstTrack;
    for (const AnimationClip::Key& event : clip.events) {
        // Times and calls must be added in step: RunEvent finds a call by the index of its time.
        shape.eventTimes.push_back(event.time);
        eventCalls.push_back(ReadAs<Callbacks>(event.value, reader));
    }
    bound.eventCount = static_cast<std::uint32_t>(shape.eventTimes.size()) - bound.firstEvent;
    // The states share this room, so it fits the one with the most tracks, and Enter need not
    // allocate.
    starts.resize(std::max<std::size_t>(starts.size(), bound.trackCount));
}

void AnimationRig::BindTrack(Shape& shape, const AnimationClip::Track& track, const Reader& reader) {
    const Node& place = track.definition;
    const TrackName name = ParseTrackName(place.Key());
    const Ref<Object> holder = FindHolder(name, place, reader);
    const FieldInfo& field = *TypeInfo::Of(*holder).FindField(name.field);
    const int channels = ChannelCount(field);
    if (channels == 0)
        place.Fail("only numbers, vectors, colours, switches and sprites can be animated");
    // A Vec2 has channels 0 and 1, so ".a", which is 3, fails on it. A field with a single channel
    // accepts no channel name at all.
    if (name.channel && (channels == 1 || *name.channel >= channels))
        place.Fail(fmt::format("'{}' has no such channel", name.field));

    const Blend blend = name.sign == '+' ? Blend::Add : name.sign == '*' ? Blend::Multiply : Blend::Replace;
    for (int channel = 0; channel < channels; ++channel) {
        // Without a named channel, value_or gives back the loop's own channel and all of them are
        // bound.
        if (name.channel.value_or(channel) != channel)
            continue;
        const std::size_t fieldIndex = FieldIndex({holder, field, channel, holder == reader.object});
        shape.tracks.push_back({.field = fieldIndex,
                                .blend = blend,
                                .firstKey = static_cast<std::uint32_t>(shape.keys.size()),
                                .keyCount = static_cast<std::uint32_t>(track.keys.size())});
        for (const auto& [time, ease, value] : track.keys)
            shape.keys.push_back({time, ease, ReadValue(value, name.channel ? typeid(float) : *field.type, channel)});
        // The first key speaks for the rest, as ReadValue gives the same kind for the whole track,
        // and ReadKeys never returns an empty list.
        if (blend != Blend::Replace && !std::holds_alternative<float>(shape.keys[shape.tracks.back().firstKey].value))
            place.Fail("only numbers can be added or multiplied");
    }
}

std::size_t AnimationRig::FieldIndex(const AnimatedField& field) {
    // Tracks on the same field, in whichever clips, share one entry and with it one resting value.
    const auto found = std::ranges::find_if(fields, [&](const AnimatedField& known) { return known.IsSameAs(field); });
    const auto index = static_cast<std::size_t>(found - fields.begin());
    if (found == fields.end())
        fields.push_back(field);
    return index;
}

void AnimationRig::Enter(std::size_t state) {
    const std::span<const Track> tracks = TracksOf(shape->clips[state]);
    for (std::size_t field = 0; field < fields.size(); ++field)
        if (std::ranges::count(tracks, field, &Track::field) == 0)
            fields[field].Release();
    // A field that the previous state also animated has not been released, so this reads the value
    // now showing, and the new state moves on from there without a jump.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (fields[tracks[i].field].IsThere())
            starts[i] = fields[tracks[i].field].Read();
}

void AnimationRig::Pose(std::size_t state, float time) {
    const std::span<const Track> tracks = TracksOf(shape->clips[state]);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (AnimatedField& field = fields[tracks[i].field]; field.IsThere())
            field.Animate(Sample(tracks[i], starts[i], time));
}

// The shape is shared by all the copies of a template and so is mostly at hand; what is each animator's own is not.
void AnimationRig::Prefetch(std::size_t state, int level) const {
    if (level == 0) {
        ::Prefetch(fields.data(), fields.size());
        ::Prefetch(starts.data(), starts.size());
    } else if (level == 1) {
        // This reads the addresses inside the fields, which is why level 0 has to ask for the
        // fields first.
        for (const Track& track : TracksOf(shape->clips[state]))
            fields[track.field].Prefetch();
    }
}

AnimatedField::Value AnimationRig::ValueOf(const Track& track, const Key& key) {
    if (track.blend == Blend::Replace)
        return key.value;
    // The rest is looked up at each sampling and not stored in the key, so the pose follows when
    // someone else changes the field. With a rest of 2, a key of 3 gives 5 when added and 6 when
    // multiplied.
    const float rest = std::get<float>(fields[track.field].Rest());
    return track.blend == Blend::Add ? rest + std::get<float>(key.value) : rest * std::get<float>(key.value);
}

AnimatedField::Value AnimationRig::Sample(const Track& track, const AnimatedField::Value& start, float time) {
    const std::span<const Key> keys = KeysOf(track);
    // Finds the first key later than the time, so a key takes effect at exactly its own time. For
    // keys 10 at 0.2 and 30 at 0.6 with a linear ease, time 0.3 is a quarter of the way and gives
    // 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key* last = next == keys.begin() ? nullptr : &*std::prev(next);
    // The start is already a full field value, so it does not go through ValueOf, which would
    // apply the rest a second time.
    AnimatedField::Value from = last ? ValueOf(track, *last) : start;
    // Past the last key its value holds. Switches and sprites cannot be mixed, so they keep the
    // earlier value until the next key's time.
    if (next == keys.end() || !std::holds_alternative<float>(from))
        return from;
    const float since = last ? last->time : 0;
    // The divisor is above 0: key times rise strictly, and for times from 0 on, a first key at 0
    // is never the next one.
    const float progress = Evaluate(next->ease, (time - since) / (next->time - since));
    return Lerp(std::get<float>(from), std::get<float>(ValueOf(track, *next)), progress);
}
