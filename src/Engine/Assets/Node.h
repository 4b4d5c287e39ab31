#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A piece of a content file that knows its file, line and field. Immutable, and cheap to copy.
class Node {
public:
    enum class Kind { Missing, Empty, Scalar, List, Map };

    Node() = default;
    static Node Parse(const std::string& yaml, std::string file);

    explicit operator bool() const { return data != nullptr; }
    bool IsScalar() const { return Is(Kind::Scalar); }
    bool IsList() const { return Is(Kind::List); }
    bool IsMap() const { return Is(Kind::Map); }
    // The word "none": an empty reference, or a component or child that an override takes away.
    bool IsNone() const { return IsScalar() && data->text == "none"; }
    bool IsEmpty() const { return !data || Is(Kind::Empty); }

    // Its key in its map; a list's items share the list's.
    const std::string& Key() const;
    // These three throw when the node is of another kind. An empty node is an empty text, list and map.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Members() const;
    // Missing unless this is a map with that key.
    Node operator[](std::string_view key) const;

    Node WithKey(std::string key) const;
    Node WithText(std::string text) const;
    Node WithChildren(Kind kind, std::vector<Node> children) const;
    // A map in which the member replaces the one with its key, or comes last.
    Node WithMember(const Node& member) const;

    // Throws a ContentError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data {
        Kind kind = Kind::Empty;
        std::string key;
        std::string text;
        std::vector<Node> children;
        std::shared_ptr<const std::string> file;
        int line = 0;
    };
    friend struct NodeParser;

    explicit Node(Data data) : data(std::make_shared<const Data>(std::move(data))) {}
    bool Is(Kind kind) const { return data && data->kind == kind; }
    const Data& Contents() const;
    const Data& Expect(Kind kind, std::string_view problem) const;

    std::shared_ptr<const Data> data;
};

struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};
