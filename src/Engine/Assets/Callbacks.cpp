/*
 * Resolves each item of a callback list to a target, an operation and an argument while content is
 * read, so that Invoke only has to walk the finished list. ReadCall splits the text at its dots,
 * asks Candidates what the first part may mean, and keeps the one candidate whose type has the
 * operation. When a list is copied, Relink points its targets and object arguments at the copies.
 */
#include "Engine/Assets/Callbacks.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Codec.h"
#include "Engine/Scene/GameObject.h"

namespace {

// The object itself and its components, or the asset, that go by that name.
std::vector<Ref<Object>> Candidates(const std::string& name, const Node& place, const Reader& reader) {
    // An object hides an asset of the same name, and is looked for even before the word self.
    if (const Ref<GameObject> object = reader.FindObject(name, place)) {
        std::vector<Ref<Object>> candidates{object};
        for (const auto& component : object->Components())
            candidates.emplace_back(component.get());
        return candidates;
    }
    if (name == "self")
        return {reader.holder};
    if (const Ref<Asset> asset = Assets().Find(name))
        return {asset};
    place.Fail(fmt::format("there is no object or asset '{}'", name));
}

Callbacks::Call ReadCall(const Node& node, const Reader& reader) {
    if (node.IsMap() && node.Members().size() != 1)
        node.Fail("expected Target.Operation or Target.Operation: argument");
    // In the map form the key holds the call and the value its argument. A plain text leaves the
    // argument missing.
    const Node argument = node.IsMap() ? node.Members().front() : Node();
    const std::string& text = argument ? argument.Key() : node.Text();
    const auto firstDot = text.find('.');
    const auto lastDot = text.rfind('.');
    if (firstDot == std::string::npos)
        node.Fail(fmt::format("expected Target.Operation, not '{}'", text));
    // "self.PlayAudio.Play" gives the type PlayAudio and the operation Play. With a single dot the
    // type stays empty and candidates of any type may fit.
    const std::string typeName = firstDot == lastDot ? "" : text.substr(firstDot + 1, lastDot - firstDot - 1);

    Callbacks::Call call;
    for (const Ref<Object>& candidate : Candidates(text.substr(0, firstDot), node, reader)) {
        const TypeInfo& type = TypeInfo::Of(*candidate);
        const OperationInfo* operation = type.FindOperation(text.substr(lastDot + 1));
        if (!operation || (!typeName.empty() && type.name != typeName))
            continue;
        // The search goes on after a match, so that a second fit is reported and component order
        // never decides the target.
        if (call.operation)
            node.Fail(fmt::format("'{}' fits several components; write Object.Type.Operation", text));
        call = {candidate, operation};
    }
    if (!call.operation)
        node.Fail(fmt::format("there is no operation '{}'", text));
    // A null readArgument marks an operation without a parameter, so an argument must be there
    // exactly when a reader for it is.
    if (static_cast<bool>(argument) != (call.operation->readArgument != nullptr))
        node.Fail(fmt::format("'{}' takes {} argument", text, argument ? "no" : "an"));
    if (argument)
        call.argument = call.operation->readArgument(argument, reader);
    return call;
}

} // namespace

Callbacks::Callbacks() = default;
Callbacks::Callbacks(const Callbacks&) = default;
Callbacks& Callbacks::operator=(const Callbacks&) = default;
Callbacks::~Callbacks() = default;

void Callbacks::Invoke() const {
    for (const Call& call : calls)
        if (call.target)
            call.operation->invoke(*call.target, call.argument);
}

void Codec<Callbacks>::Read(const Node& node, Callbacks& callbacks, const Reader& reader) {
    callbacks.calls.clear();
    for (const Node& item : node.Items())
        callbacks.calls.push_back(ReadCall(item, reader));
}

void Codec<Callbacks>::Relink(Callbacks& callbacks, const Copies& copies) {
    for (Callbacks::Call& call : callbacks.calls) {
        Codec<Ref<Object>>::Relink(call.target, copies);
        // For an argument of another type, or none, get_if gives null and nothing is relinked.
        if (auto* object = std::get_if<Ref<Object>>(&call.argument))
            Codec<Ref<Object>>::Relink(*object, copies);
    }
}
