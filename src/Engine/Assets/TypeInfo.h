#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Callbacks.h"
#include "Engine/Assets/Node.h"
#include "Engine/Assets/Roles.h"

struct Reader;

// From each object of a tree that is being copied to its copy.
using Copies = std::unordered_map<const Object*, Object*>;

struct FieldInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    void* (*address)(Object&) = nullptr;
    void (*read)(const Node&, void* value, const Reader&) = nullptr;
    // Null for a shorthand, which only sets other fields.
    void (*copy)(const void* from, void* to, const Copies&) = nullptr;
    // Sets a field that content leaves out; null where the field's initialiser stands.
    void (*fill)(void* value) = nullptr;

    // Null when the field is not a T.
    template <class T>
    T* In(Object& object) const {
        return type && *type == typeid(T) ? static_cast<T*>(address(object)) : nullptr;
    }
};

struct OperationInfo {
    std::string_view name;
    void (*invoke)(Object&, const Callbacks::Argument&) = nullptr;
    // Null when it takes no argument.
    Callbacks::Argument (*readArgument)(const Node&, const Reader&) = nullptr;
};

// What DESCRIBE records of a type that content may name. A component class that is added in code without being
// described gets one too, nameless, when it is first added.
struct TypeInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    // From 0, in the order in which the types are registered: a table by type can be a vector.
    std::size_t number = 0;
    // Of the Role bits.
    std::uint32_t roles = 0;
    const std::type_info* base = nullptr;
    // Null for an abstract type.
    std::unique_ptr<Object> (*create)() = nullptr;
    // For assets that the build makes, such as sprites: gives the one of that name, or null.
    std::unique_ptr<Asset> (*load)(const std::string& name) = nullptr;
    bool isShared = false;
    // Its own, without its bases'.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    static TypeInfo& Register(std::string_view name, const std::type_info& type);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    // These throw for a type that was never described.
    static const TypeInfo& Of(const std::type_info& type);
    static const TypeInfo& Of(const Object& object) { return Of(typeid(object)); }
    // Registers a nameless one for a T that has none.
    template <class T>
    static const TypeInfo& For();

    bool Plays(Role role) const { return (roles & RoleBit(role)) != 0; }
    // The object, which must be of this very type, as a T, or null. Each answer is found once with a dynamic_cast, and
    // then read from a table by type: within one most derived class a base never moves.
    template <class T>
    T* Cast(Object& object) const;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    // Reads the fields in the order they are described, and fills in those that the map leaves out.
    void Read(Object& object, const Node& map, const Reader& reader) const;
    void Copy(const Object& from, Object& to, const Copies& copies) const;
};

template <class T>
const TypeInfo& TypeInfo::For() {
    if (const TypeInfo* known = Find(typeid(T)))
        return *known;
    TypeInfo& info = Register({}, typeid(T));
    info.roles = RolesOf<T>();
    return info;
}

template <class T>
T* TypeInfo::Cast(Object& object) const {
    static constexpr std::ptrdiff_t notAskedYet = PTRDIFF_MIN, notAT = PTRDIFF_MAX;
    static std::vector<std::ptrdiff_t> offsets;
    if (number >= offsets.size()) [[unlikely]]
        offsets.resize(number + 1, notAskedYet);
    std::ptrdiff_t& offset = offsets[number];
    auto* const start = reinterpret_cast<std::byte*>(&object);
    if (offset == notAskedYet) [[unlikely]] {
        T* const cast = dynamic_cast<T*>(&object);
        offset = cast ? reinterpret_cast<std::byte*>(cast) - start : notAT;
    }
    return offset == notAT ? nullptr : reinterpret_cast<T*>(start + offset);
}

// A new asset with the fields of the original, owned by the caller.
template <std::derived_from<Asset> T>
std::unique_ptr<T> Clone(const T& original) {
    const TypeInfo& type = TypeInfo::Of(original);
    std::unique_ptr<T> copy(static_cast<T*>(type.create().release()));
    copy->name = original.name;
    type.Copy(original, *copy, {{&original, copy.get()}});
    return copy;
}
