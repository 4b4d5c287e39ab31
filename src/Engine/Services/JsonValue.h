#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonMember;

// A JSON tree in plain types, which keeps the slow-compiling JSON library behind one source file.
struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    // Nothing when the text is not JSON. A parsed fraction is always a double.
    static std::optional<JsonValue> Parse(std::string_view text);
    // One compact line. JSON has no infinity and no NaN: they are written as 0.
    std::string Dump() const;

    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    // Null when this is not an object or has no such member.
    const JsonValue* Find(std::string_view name) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> data;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};
