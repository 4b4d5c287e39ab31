#pragma once

#include "Engine/Assets/TypeInfo.h"

class GameObject;

// Turns the names in one object's, component's or asset's fields into references.
struct Reader {
    using Definitions = std::unordered_map<const GameObject*, Node>;
    using Accepts = bool (*)(const Object&);

    // Whose fields are being read.
    Object* holder = nullptr;
    // The object that it belongs to, and the definitions of that object's whole tree; null for an asset.
    GameObject* object = nullptr;
    const Definitions* definitions = nullptr;

    // "self", "parent", or the nearest object whose path ends so: first below this one, then below each ancestor in
    // turn. An object also answers to the names of the templates that it extends. Empty when there is none.
    Ref<GameObject> FindObject(std::string_view path, const Node& place) const;

    // An object as above, or "$Name" for a template; then the object itself or its first component that is accepted.
    Ref<Object> ReadObject(const Node& node, Accepts accepts) const;
    // An asset's name, or a map that defines one in place.
    Ref<Object> ReadAsset(const Node& node, const std::type_info& type, Accepts accepts) const;
};
