/*
 * Resolves inheritance and then parameters on trees of immutable nodes, so each step builds new
 * nodes and leaves its inputs as they were. Extend enters Override, which takes a base from
 * findParent and lays the definition's members over it with Merge. Children go through
 * OverrideChild, which calls Override again for the child at the end of the path. FillParameters
 * is a separate walk, in which a chain of Scope objects on the stack resolves names from the
 * innermost "with" outwards.
 */
#include "Engine/Assets/Inheritance.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

using FindParent = std::function<Node(const Node&)>;

// The override wins wherever the two are not both maps, except that an empty one leaves a base map
// whole. For example, {a: 1, b: 2} under {b: 3, c: 4} gives {a: 1, b: 3, c: 4}.
Node Merge(const Node& base, const Node& override) {
    if (base.IsMap() && override.IsEmpty())
        return base;
    // An inline asset of another type shares no fields with the one that it replaces.
    if (!base.IsMap() || !override.IsMap() || override["type"])
        return override;
    // Starting from the override keeps its key, file and line, so that errors about the merged map
    // point there. The inherited members keep their own places.
    Node merged = override.WithChildren(Node::Kind::Map, base.Members());
    for (const Node& member : override.Members())
        merged = merged.WithMember(Merge(base[member.Key()], member));
    return merged;
}

Node Override(Node base, const Node& definition, const FindParent& findParent);

// A path of several names reaches down through inherited children.
Node OverrideChild(const Node& children, std::string_view path, const Node& definition, const FindParent& findParent) {
    // "Panel/Title" splits into "Panel" here and "Title" for the next call. Without a slash, the
    // name is the whole path.
    const auto slash = path.find('/');
    const std::string name(path.substr(0, slash));
    const Node inherited = children[name];
    // A name that was not inherited gives a missing node, from which Override builds a new child.
    // The definition's key may still be the full path, hence WithKey.
    if (slash == std::string_view::npos)
        return children.WithMember(Override(inherited, definition, findParent).WithKey(name));
    if (!inherited["children"])
        definition.Fail(fmt::format("there is no inherited child '{}' with children", name));
    // The inner call returns a map that still has the key "children", so WithMember puts it in
    // place of the inherited one.
    return children.WithMember(
        inherited.WithMember(OverrideChild(inherited["children"], path.substr(slash + 1), definition, findParent)));
}

Node Override(Node base, const Node& definition, const FindParent& findParent) {
    // The word itself stays in the result in place of the inherited child.
    if (definition.IsNone())
        return definition;
    // A parent named here replaces the base that was passed in. If C extends B and B extends A,
    // B's list [A] becomes [A, B]. Items throws on a single name, so findParent must return a
    // definition that is already extended.
    if (const Node extends = definition["extends"]) {
        base = findParent(extends);
        std::vector<Node> ancestors = base["extends"].Items();
        ancestors.push_back(extends);
        base = base.WithMember(extends.WithChildren(Node::Kind::List, std::move(ancestors)));
    }
    Node result = definition.WithChildren(Node::Kind::Map, base.IsMap() ? base.Members() : std::vector<Node>());
    for (const Node& member : definition.Members()) {
        if (member.Key() == "children") {
            // Begins with the inherited children, so those that the definition does not mention
            // stay.
            Node children = member.WithChildren(Node::Kind::Map, result["children"].Members());
            for (const Node& child : member.Members())
                children = OverrideChild(children, child.Key(), child, findParent);
            result = result.WithMember(children);
        } else if (member.Key() != "extends" && member.Key() != "abstract") {
            // "extends" is skipped because the result already holds the list of ancestors, which a
            // single name would overwrite.
            result = result.WithMember(Merge(result[member.Key()], member));
        }
    }
    return result;
}

// The parameters of one "with". A value may use the others, and an outer one of its own name.
struct Scope {
    Node parameters;
    const Scope* outer = nullptr;
    // The names whose values are being filled right now, which keeps a parameter from expanding
    // into itself without end.
    mutable std::vector<std::string> inUse;

    Node Value(const std::string& name, const Node& user) const {
        const Node value = parameters[name];
        // With an outer Size of 4 and an inner "Size: <Size>", the inner name is in use when it is
        // met again, so the outer scope answers 4.
        if (!value || std::ranges::count(inUse, name) > 0) {
            if (!outer)
                user.Fail(fmt::format("no value for <{}>", name));
            return outer->Value(name, user);
        }
        inUse.push_back(name);
        Node filled = Fill(value);
        inUse.pop_back();
        return filled;
    }

    std::string FillText(std::string text, const Node& user) const {
        // With b as "xy", "a<b>c" becomes "axyc" and the search goes on at "c", so inserted text
        // is not searched again. A "<" that is never closed stays as it is.
        for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
            const auto close = text.find('>', open);
            if (close == std::string::npos)
                break;
            const std::string value = Value(text.substr(open + 1, close - open - 1), user).Text();
            text.replace(open, close - open + 1, value);
            open += value.size();
        }
        return text;
    }

    Node FillScalar(const Node& node) const {
        const std::string& text = node.Text();
        if (text.find('<') == std::string::npos)
            return node;
        // A parameter that is the whole value may stand for a list or a map.
        if (text.rfind('<') == 0 && text.find('>') == text.size() - 1)
            return Value(text.substr(1, text.size() - 2), node).WithKey(node.Key());
        return node.WithText(FillText(text, node));
    }

    Node Fill(const Node& node) const {
        if (node.IsEmpty())
            return node;
        if (node.IsScalar())
            return FillScalar(node);
        const Scope inner{node["with"], this};
        // A node without a "with" uses the enclosing scope directly. A list has none, since
        // looking up a key in it gives a missing node.
        const Scope& scope = inner.parameters ? inner : *this;
        std::vector<Node> filled;
        for (const Node& child : node.IsList() ? node.Items() : node.Members()) {
            if (node.IsMap() && child.Key() == "with")
                continue;
            filled.push_back(scope.Fill(child));
            if (child.Key().find('<') != std::string::npos)
                filled.back() = filled.back().WithKey(scope.FillText(child.Key(), child));
        }
        return node.WithChildren(node.IsList() ? Node::Kind::List : Node::Kind::Map, std::move(filled));
    }
};

} // namespace

Node Extend(const Node& definition, const FindParent& findParent) {
    return Override({}, definition, findParent);
}

Node FillParameters(const Node& definition) {
    // The end of the chain: it knows only "name", and a "with" that sets a "name" of its own hides
    // it.
    const Scope builtIn{Node().WithMember(definition.WithText(definition.Key()).WithKey("name"))};
    return builtIn.Fill(definition);
}
