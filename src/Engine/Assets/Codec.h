/*
 * Picks by a field's type, at compile time, how it is read and how its references are relinked
 * after a copy. Lists, maps, optionals and records hand both calls on to the codecs of what they
 * hold, so types nest to any depth. Read works on a value that may already be filled: lists and
 * optionals replace it, while maps and records change only what the node names. Relink runs on the
 * finished copy.
 */
#pragma once

#include <deque>
#include <map>
#include <optional>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "Engine/Assets/Reader.h"
#include "Engine/Core/Math.h"

// How a field of type T is read from content, and how the references in a copy of it are pointed at the copied objects.
// Enumerations need BOOST_DESCRIBE_ENUM and plain records BOOST_DESCRIBE_STRUCT. A type with a notation of its own
// specialises Codec, deriving from PlainCodec when it holds no references.
template <class T>
struct Codec;

// The empty Relink lets containers and records call it on whatever they hold, without asking
// whether there are references inside.
template <class T>
struct PlainCodec {
    static void Relink(T&, const Copies&) {}
};

// T must be default constructible. The default reader suits only values that are read without
// looking up objects.
template <class T>
T ReadAs(const Node& node, const Reader& reader = {}) {
    T value{};
    Codec<T>::Read(node, value, reader);
    return value;
}

std::int64_t ReadInteger(const Node& node, std::int64_t lowest, std::int64_t highest);

// bool is integral as well, but its full specialisation below takes precedence over this one.
template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const Node& node, T& value, const Reader&) {
        using Limits = std::numeric_limits<T>;
        // The largest uint64_t does not fit the signed parameter, so the upper limit is capped at
        // INT64_MAX. For uint8_t the range is simply 0 to 255.
        value = static_cast<T>(ReadInteger(node, Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
    }
};

// Each use needs a matching Read in Codec.cpp, or the program will not link.
#define DECLARE_PLAIN_CODEC(Type)                                                                                      \
    template <>                                                                                                        \
    struct Codec<Type> : PlainCodec<Type> {                                                                            \
        static void Read(const Node& node, Type& value, const Reader& reader);                                         \
    }

DECLARE_PLAIN_CODEC(bool);
DECLARE_PLAIN_CODEC(float);
DECLARE_PLAIN_CODEC(std::string);
// [x, y], or one number for both.
DECLARE_PLAIN_CODEC(Vec2);
DECLARE_PLAIN_CODEC(Vec3);
DECLARE_PLAIN_CODEC(Vec4);
DECLARE_PLAIN_CODEC(Color);
DECLARE_PLAIN_CODEC(Address);

template <>
struct Codec<Callbacks> {
    static void Read(const Node& node, Callbacks& callbacks, const Reader& reader);
    static void Relink(Callbacks& callbacks, const Copies& copies);
};

// The text must be the enumerator's name exactly as it is spelled in the code.
template <class T>
    requires boost::describe::has_describe_enumerators<T>::value
struct Codec<T> : PlainCodec<T> {
    static void Read(const Node& node, T& value, const Reader&) {
        if (!boost::describe::enum_from_string(node.Text().c_str(), value))
            node.Fail("'" + node.Text() + "' is not one of the choices");
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const Reader& reader) {
        // The static_casts below check nothing themselves. They rely on the reader giving back
        // only null or an object that this test accepts, which includes types derived from T.
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::derived_from<T, Asset>)
            value = static_cast<T*>(reader.ReadAsset(node, typeid(T), accepts).Get());
        else
            value = static_cast<T*>(reader.ReadObject(node, accepts).Get());
    }
    static void Relink(Ref<T>& value, const Copies& copies) {
        // What is not among the copies lies outside the copied tree, such as a shared asset, and
        // the reference to it stays. The cast relies on a copy having the type of its original.
        if (const auto copy = copies.find(value.Get()); copy != copies.end())
            value = static_cast<T*>(copy->second);
    }
};

template <class List>
struct ListCodec {
    using Item = Codec<typename List::value_type>;

    static void Read(const Node& node, List& list, const Reader& reader) {
        // The old items go first: a list holding 1 and 2 that is read from [3] ends up with 3
        // alone.
        list.clear();
        for (const Node& item : node.Items())
            Item::Read(item, list.emplace_back(), reader);
    }
    static void Relink(List& list, const Copies& copies) {
        for (auto& item : list)
            Item::Relink(item, copies);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

// Its items stay in place as it grows, so Refs to them hold.
template <class T>
struct Codec<std::deque<T>> : ListCodec<std::deque<T>> {};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    // There is no clear here, unlike in a list. Keys that the node leaves out keep their values,
    // and a key already present is read over its old value, so a record in it keeps the fields not
    // named.
    static void Read(const Node& node, std::map<std::string, T, Less>& map, const Reader& reader) {
        for (const Node& member : node.Members())
            Codec<T>::Read(member, map[member.Key()], reader);
    }
    static void Relink(std::map<std::string, T, Less>& map, const Copies& copies) {
        for (auto& [key, value] : map)
            Codec<T>::Relink(value, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const Reader& reader) {
        // An explicit none empties the value. Anything else is read into a fresh T, so nothing of
        // the old one shows through.
        if (node.IsNone())
            value.reset();
        else
            Codec<T>::Read(node, value.emplace(), reader);
    }
    static void Relink(std::optional<T>& value, const Copies& copies) {
        if (value)
            Codec<T>::Relink(*value, copies);
    }
};

template <class T>
struct RecordCodec {
    // Fields that the node leaves out keep what they had, so the record's own defaults hold. A
    // misspelled key is an error, not ignored.
    static void Read(const Node& node, T& record, const Reader& reader) {
        for (const Node& member : node.Members()) {
            bool known = false;
            ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
                // The visit cannot stop early, so known also keeps a second field of the same name
                // from being read.
                if (name == member.Key() && !std::exchange(known, true))
                    Codec<Field>::Read(member, field, reader);
            });
            if (!known)
                member.Fail("the record has no such field");
        }
    }
    static void Relink(T& record, const Copies& copies) {
        ForEachField(record, [&]<class Field>(std::string_view, Field& field) { Codec<Field>::Relink(field, copies); });
    }

private:
    // Calls visit with each public field in its own type, those of base classes included. Private
    // and protected members are passed over, so content cannot set them and references kept there
    // are not relinked.
    static void ForEachField(T& record, auto visit) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
            [&](auto field) { visit(field.name, record.*field.pointer); });
    }
};

template <class T>
    requires boost::describe::has_describe_members<T>::value
struct Codec<T> : RecordCodec<T> {};
