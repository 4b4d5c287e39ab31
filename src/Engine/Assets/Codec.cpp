/*
 * Reads numbers, truth values, text, vectors, colours and addresses from a node, and fails at that
 * node when the notation is wrong. Numbers go through ParseWhole, which ReadInteger adds a range
 * to and ReadVector reaches once per component.
 */
#include "Engine/Assets/Codec.h"

#include <charconv>

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Service.h"

namespace {

// Text left over counts as an error, so "12px" is refused although from_chars reads the 12. Spaces
// in front and a plus sign are refused too. The base is passed for colours only.
template <class Number>
bool ParseWhole(std::string_view text, Number& number, auto... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end();
}

template <class Vector>
Vector ReadVector(const Node& node) {
    // One number fills the whole vector: 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar())
        return Vector(ReadAs<float>(node));
    if (node.Items().size() != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = ReadAs<float>(node.Items()[i]);
    return vector;
}

} // namespace

std::int64_t ReadInteger(const Node& node, std::int64_t lowest, std::int64_t highest) {
    std::int64_t value = 0;
    // Text too large for 64 bits already fails to parse. With limits of 0 and 255, "300" parses
    // but fails the range test.
    if (!ParseWhole(node.Text(), value) || value < lowest || value > highest)
        node.Fail(fmt::format("expected a whole number from {} to {}, not '{}'", lowest, highest, node.Text()));
    return value;
}

void Codec<bool>::Read(const Node& node, bool& value, const Reader&) {
    if (node.Text() != "true" && node.Text() != "false")
        node.Fail(fmt::format("expected true or false, not '{}'", node.Text()));
    value = node.Text() == "true";
}

void Codec<float>::Read(const Node& node, float& value, const Reader&) {
    if (!ParseWhole(node.Text(), value))
        node.Fail(fmt::format("expected a number, not '{}'", node.Text()));
}

void Codec<std::string>::Read(const Node& node, std::string& value, const Reader&) {
    value = node.Text();
}

void Codec<Vec2>::Read(const Node& node, Vec2& value, const Reader&) {
    value = ReadVector<Vec2>(node);
}

void Codec<Vec3>::Read(const Node& node, Vec3& value, const Reader&) {
    value = ReadVector<Vec3>(node);
}

void Codec<Vec4>::Read(const Node& node, Vec4& value, const Reader&) {
    value = ReadVector<Vec4>(node);
}

void Codec<Color>::Read(const Node& node, Color& value, const Reader&) {
    // A list needs all four channels, alpha included, and its numbers are taken as they are,
    // without division by 255.
    if (node.IsList()) {
        const auto channels = ReadVector<Vec4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string hex = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
    std::uint32_t rgba = 0;
    // The eight digits after the # exactly fill 32 bits. Without quotes YAML would take the # for
    // the start of a comment.
    if (hex.size() != 9 || hex.front() != '#' || !ParseWhole(hex.substr(1), rgba, 16))
        node.Fail(R"(expected "#rrggbb" or "#rrggbbaa", in quotes)");
    // "#ff8000" has become ff8000ff by now: shifting by 24 gives 255 and thus 1, by 16 gives 128
    // and about 0.5, by 8 gives 0, and the added ff makes it opaque.
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Codec<Address>::Read(const Node& node, Address& value, const Reader&) {
    using enum ContentFiles::Kind;
    value.key = node.IsNone() ? "" : node.Text();
    const auto& files = Service<ContentFiles>();
    // Has only looks the name up and parses nothing, so entries may hold each other's addresses in
    // a circle.
    if (value && !files.Has(Template, value.key) && !files.Has(Asset, value.key) && !files.Has(Scene, value.key))
        node.Fail(fmt::format("nothing has the address '{}'", value.key));
}
