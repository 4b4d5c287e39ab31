/*
 * Converts between JsonValue trees and the JSON library's own type, which stays private to this
 * source. Parse checks syntax and depth before Import rebuilds the tree recursively, and Dump
 * visits the tree with Exporter, which calls itself for nested arrays and objects. Member order
 * survives both ways because the library's ordered type is used.
 */
#include "Engine/Services/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any record, and shallow enough that a damaged text cannot exhaust the stack.
constexpr int maxDepth = 64;

// Overload resolution picks the conversion: bools, integers and strings fall to the generic one,
// while floating-point numbers, arrays and objects have their own.
struct Exporter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
    Json operator()(double value) const { return std::isfinite(value) ? value : 0.0; }

    // Widened through its shortest decimal form, so that 0.1f is written as 0.1.
    Json operator()(float value) const {
        // A plain cast would turn 0.1f into 0.10000000149011612. Infinity and NaN also survive the
        // trip through text, and the double overload then writes them as 0.
        const std::string digits = fmt::to_string(value);
        double widened = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), widened);
        return (*this)(widened);
    }

    Json operator()(const JsonValue::Array& items) const {
        Json array = Json::array();
        for (const JsonValue& item : items)
            array.push_back(std::visit(*this, item.data));
        return array;
    }

    Json operator()(const JsonValue::Object& members) const {
        Json object = Json::object();
        // Assigning by name means that a repeated member keeps its first place but takes the last
        // value.
        for (const auto& [name, value] : members)
            object[name] = std::visit(*this, value.data);
        return object;
    }
};

JsonValue Import(const Json& json) {
    if (json.is_array()) {
        JsonValue::Array items;
        for (const Json& item : json)
            items.push_back(Import(item));
        return {std::move(items)};
    }
    if (json.is_object()) {
        JsonValue::Object members;
        for (const auto& member : json.items())
            members.push_back({member.key(), Import(member.value())});
        return {std::move(members)};
    }
    if (json.is_string())
        return {json.get<std::string>()};
    if (json.is_boolean())
        return {json.get<bool>()};
    // The library stores non-negative integers as unsigned. 5 fits and becomes an int64, but
    // 9223372036854775808 is one past the maximum and becomes a double, losing precision rather
    // than wrapping negative.
    const bool tooLarge = json.is_number_unsigned() &&
                          std::cmp_greater(json.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max());
    if (json.is_number_float() || tooLarge)
        return {json.get<double>()};
    if (json.is_number_integer())
        return {json.get<std::int64_t>()};
    // A JSON null becomes the empty alternative, monostate.
    return {};
}

} // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > maxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    // The flag needs its own test, since a value refused by the callback is not a syntax error.
    // Import must come after it, because its recursion relies on the depth limit.
    if (tooDeep || json.is_discarded())
        return std::nullopt;
    return Import(json);
}

std::string JsonValue::Dump() const {
    // The replace handler substitutes invalid UTF-8 in strings, where the library's default would
    // throw.
    return std::visit(Exporter{}, data).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (const Object* members = As<Object>())
        for (const JsonMember& member : *members)
            if (member.name == name)
                return &member.value;
    return nullptr;
}
