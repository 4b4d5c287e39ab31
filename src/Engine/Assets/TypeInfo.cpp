/*
 * Keeps the registry of described types and uses their field tables to read and copy objects.
 * Register fills it, and the Find functions and Of look types up by name or by type. Field and
 * operation searches, Read and Copy all follow the chain of bases through Of, so a base must be
 * registered by the time they run.
 */
#include "Engine/Assets/TypeInfo.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo> byType;
    // Points into byType, whose elements stay where they are when it grows. The keys are views, so
    // the characters passed to Register must outlive the registry.
    std::map<std::string_view, const TypeInfo*> byName;
};

// Types register themselves while the program starts, in no known order.
Registry& Types() {
    // Built on the first call, so it exists for whichever type registers first.
    static Registry registry;
    return registry;
}

template <class Member>
const Member* FindMember(const TypeInfo& type, std::vector<Member> TypeInfo::* members, std::string_view name) {
    // A type's own members come before its base's, so a member hides an inherited one of the same
    // name.
    for (const Member& member : type.*members)
        if (member.name == name)
            return &member;
    return type.base ? FindMember(TypeInfo::Of(*type.base), members, name) : nullptr;
}

} // namespace

TypeInfo& TypeInfo::Register(std::string_view name, const std::type_info& type) {
    const auto [place, isNew] = Types().byType.try_emplace(type);
    TypeInfo& info = place->second;
    // The size already counts the new entry, so the first type gets 0. Registering a type again
    // keeps its number.
    if (isNew)
        info.number = Types().byType.size() - 1;
    info.type = &type;
    if (name.empty())
        return info;
    // Content leaves out the namespace.
    info.name = name.substr(name.rfind(':') + 1);
    Types().byName[info.name] = &info;
    return info;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : &found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    if (const TypeInfo* info = Find(type))
        return *info;
    throw std::logic_error(fmt::format("the type {} has no DESCRIBE", type.name()));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(*this, &TypeInfo::fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindMember(*this, &TypeInfo::operations, operationName);
}

void TypeInfo::Read(Object& object, const Node& map, const Reader& reader) const {
    // Bases go first, so that a derived type's fields can build on or replace what they set.
    if (base)
        Of(*base).Read(object, map, reader);
    for (const FieldInfo& field : fields) {
        // A key with an empty value is present, so it goes to read and not to fill.
        if (const Node value = map[field.name])
            field.read(value, field.address(object), reader);
        else if (field.fill)
            field.fill(field.address(object));
    }
}

void TypeInfo::Copy(const Object& from, Object& to, const Copies& copies) const {
    if (base)
        Of(*base).Copy(from, to, copies);
    for (const FieldInfo& field : fields)
        if (field.copy)
            field.copy(field.address(const_cast<Object&>(from)), field.address(to), copies);
}
