/*
 * Turns YAML into nodes and implements reading and changing them. A node is a shared pointer to
 * constant data, so each With function builds new data, and its copied children still share
 * theirs. Readers go through Contents, which lets a missing node behave as an empty one, and
 * through Expect where the kind matters. Errors in content end as a ContentError with a place.
 */
#include "Engine/Assets/Node.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

struct NodeParser {
    std::shared_ptr<const std::string> file;

    // Recurses through the YAML and leaves the kind Empty for a value that is neither scalar,
    // sequence nor map. The parser's marks count lines from 0, hence the + 1.
    Node Convert(const YAML::Node& yaml, const std::string& key, int line) const {
        Node::Data data{.key = key, .file = file, .line = line};
        if (yaml.IsScalar()) {
            data.kind = Node::Kind::Scalar;
            data.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            data.kind = Node::Kind::List;
            for (const auto& item : yaml)
                data.children.push_back(Convert(item, key, item.Mark().line + 1));
        } else if (yaml.IsMap()) {
            data.kind = Node::Kind::Map;
            for (const auto& pair : yaml) {
                const Node member = Convert(pair.second, pair.first.Scalar(), pair.first.Mark().line + 1);
                // The member is not in the list yet, so the error names the later of the two
                // lines.
                if (std::ranges::count(data.children, member.Key(), &Node::Key) > 0)
                    member.Fail("stands twice");
                data.children.push_back(member);
            }
        }
        return Node(std::move(data));
    }
};

Node Node::Parse(const std::string& yaml, std::string file) {
    const NodeParser parser{std::make_shared<const std::string>(std::move(file))};
    try {
        return parser.Convert(YAML::Load(yaml), "", 1);
    } catch (const YAML::Exception& error) {
        // Only YAML's own errors are translated here; a ContentError from Convert passes through
        // unchanged.
        throw ContentError(fmt::format("{}:{}: {}", *parser.file, error.mark.line + 1, error.msg));
    }
}

const Node::Data& Node::Contents() const {
    // Static because callers get references into it.
    static const Data nothing;
    return data ? *data : nothing;
}

const Node::Data& Node::Expect(Kind kind, std::string_view problem) const {
    // An empty node passes for whichever kind is asked, and its text and children are then empty.
    if (!IsEmpty() && !Is(kind))
        Fail(problem);
    return Contents();
}

const std::string& Node::Key() const {
    return Contents().key;
}

const std::string& Node::Text() const {
    return Expect(Kind::Scalar, "expected a single value").text;
}

const std::vector<Node>& Node::Items() const {
    return Expect(Kind::List, "expected a list").children;
}

const std::vector<Node>& Node::Members() const {
    return Expect(Kind::Map, "expected a map").children;
}

// Reads each member's data without a check, so a missing node must not be put into a map.
Node Node::operator[](std::string_view key) const {
    if (IsMap())
        for (const Node& member : data->children)
            if (member.data->key == key)
                return member;
    return {};
}

Node Node::WithKey(std::string key) const {
    Data changed = Contents();
    changed.key = std::move(key);
    return Node(std::move(changed));
}

Node Node::WithText(std::string text) const {
    // The text replaces any children, and the node becomes a scalar whatever it was; its key and
    // place stay.
    const Data& old = Contents();
    return Node({Kind::Scalar, old.key, std::move(text), {}, old.file, old.line});
}

Node Node::WithChildren(Kind kind, std::vector<Node> children) const {
    const Data& old = Contents();
    return Node({kind, old.key, {}, std::move(children), old.file, old.line});
}

Node Node::WithMember(const Node& member) const {
    // On a missing or empty node this starts a new map; on a scalar or a list, Members throws.
    std::vector<Node> members = Members();
    if (const auto same = std::ranges::find(members, member.Key(), &Node::Key); same != members.end())
        *same = member;
    else
        members.push_back(member);
    return WithChildren(Kind::Map, std::move(members));
}

void Node::Fail(std::string_view problem) const {
    const Data& place = Contents();
    throw ContentError(fmt::format("{}:{}: {}: {}", place.file ? *place.file : "?", place.line, place.key, problem));
}
