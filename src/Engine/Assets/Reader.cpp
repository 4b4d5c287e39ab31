/*
 * Resolves the names in content fields to objects, components and assets. ReadObject finds an
 * object through FindObject, or a template, and then picks what the field accepts from it;
 * ReadAsset does the same for assets. A field that is empty or "none" gives null, while a name
 * that leads nowhere throws with the field's place.
 */
#include "Engine/Assets/Reader.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/GameObject.h"

namespace {

bool AnswersTo(const GameObject& object, std::string_view name, const Reader::Definitions& definitions) {
    // The object must be in the map, as at() throws otherwise, and its "extends" must already be
    // the list that Extend makes.
    const Node ancestors = definitions.at(&object)["extends"];
    return object.name == name || std::ranges::count(ancestors.Items(), name, &Node::Text) > 0;
}

// Level by level, so that the shallowest match wins.
Ref<GameObject> FindBelow(GameObject& top, std::string_view path, const Node& place) {
    // Only children are tested, so the top object itself is never a match.
    for (std::vector<GameObject*> level{&top}; !level.empty();) {
        std::vector<GameObject*> next;
        Ref<GameObject> found;
        for (GameObject* object : level) {
            for (const auto& child : object->Children()) {
                next.push_back(child.get());
                // The exchange returns the previous match: null for the first, and non-null for a
                // second one on the same level, which makes the path ambiguous.
                if (child->PathEndsWith(path) && std::exchange(found, child.get()))
                    place.Fail(fmt::format("'{}' fits several objects below {}", path, top.Path()));
            }
        }
        if (found)
            return found;
        level = std::move(next);
    }
    return nullptr;
}

} // namespace

Ref<GameObject> Reader::FindObject(std::string_view path, const Node& place) const {
    // An asset has no object around it, so the result is null.
    if (!object || path == "self")
        return object;
    if (path == "parent")
        return object->Parent();
    // Each round searches below the ancestor before testing its own name, so a match below it wins
    // over the ancestor itself.
    for (Ref<GameObject> top = object; top; top = top->Parent()) {
        if (const Ref<GameObject> found = FindBelow(*top, path, place))
            return found;
        if (AnswersTo(*top, path, *definitions))
            return top;
    }
    return nullptr;
}

Ref<Object> Reader::ReadObject(const Node& node, Accepts accepts) const {
    if (node.IsEmpty() || node.IsNone())
        return nullptr;
    const std::string& name = node.Text();
    const Ref<GameObject> found =
        name.starts_with('$') ? Assets().FindTemplate(name.substr(1)) : FindObject(name, node);
    if (!found)
        node.Fail(fmt::format("there is no {} '{}'", name.starts_with('$') ? "template" : "object", name));
    // The object comes before its components, so a field that accepts both gets the object.
    if (accepts(*found))
        return found;
    for (const auto& component : found->Components())
        if (accepts(*component))
            return component.get();
    node.Fail(fmt::format("'{}' lacks the component that this field needs", name));
}

Ref<Object> Reader::ReadAsset(const Node& node, const std::type_info& type, Accepts accepts) const {
    if (node.IsEmpty() || node.IsNone())
        return nullptr;
    const Ref<Asset> asset = node.IsMap() ? Assets().Define(node, type) : Assets().Find(node.Text(), type);
    if (!asset)
        node.Fail(fmt::format("there is no {} '{}'", TypeInfo::Of(type).name, node.Text()));
    // The accepted type is checked even after a lookup by type, and the message names the type
    // that was really found.
    if (!accepts(*asset))
        node.Fail(fmt::format("expected a {}, not a {}", TypeInfo::Of(type).name, TypeInfo::Of(*asset).name));
    return asset;
}
