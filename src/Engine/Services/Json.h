#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "Engine/Services/JsonValue.h"
#include "Engine/Services/Preferences.h"

// JSON for plain records: structs listed with BOOST_DESCRIBE_STRUCT whose members are bools, integers, floats, enums
// (as their numbers), strings, records, or vectors of these.

namespace Detail {

template <class Record>
using JsonMembers =
    boost::describe::describe_members<Record, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
JsonValue ToJsonValue(const T& value) {
    if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
        return {value};
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(value)};
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        JsonValue::Object members;
        boost::mp11::mp_for_each<JsonMembers<T>>(
            [&](auto member) { members.push_back({member.name, ToJsonValue(value.*member.pointer)}); });
        return {std::move(members)};
    } else {
        JsonValue::Array items;
        for (const typename T::value_type& item : value)
            items.push_back(ToJsonValue(item));
        return {std::move(items)};
    }
}

// False when the JSON has another type or does not fit.
template <class T>
bool FromJsonValue(const JsonValue& json, T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (!json.As<T>())
            return false;
        value = *json.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!FromJsonValue(json, number))
            return false;
        value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
        const auto* number = json.As<std::int64_t>();
        if (!number || !std::in_range<T>(*number))
            return false;
        value = static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
        if (const auto* whole = json.As<std::int64_t>())
            value = static_cast<T>(*whole);
        else if (const auto* fraction = json.As<double>())
            value = static_cast<T>(*fraction);
        else
            return false;
        return std::isfinite(value);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        bool good = json.As<JsonValue::Object>() != nullptr;
        boost::mp11::mp_for_each<JsonMembers<T>>([&](auto member) {
            if (const JsonValue* found = json.Find(member.name))
                good = good && FromJsonValue(*found, value.*member.pointer);
        });
        return good;
    } else {
        if (!json.As<JsonValue::Array>())
            return false;
        value.clear();
        for (const JsonValue& itemJson : *json.As<JsonValue::Array>()) {
            typename T::value_type item{};
            if (!FromJsonValue(itemJson, item))
                return false;
            value.push_back(std::move(item));
        }
    }
    return true;
}

void KeepDamagedRecord(std::string_view key);

} // namespace Detail

// One compact line, with the members in the order in which they are listed.
template <class Record>
std::string ToJson(const Record& record) {
    return Detail::ToJsonValue(record).Dump();
}

// A missing member keeps its default and an unknown one is ignored. Bad JSON or a wrong type gives nothing.
template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    const std::optional<JsonValue> json = JsonValue::Parse(text);
    Record record{};
    if (!json || !Detail::FromJsonValue(*json, record))
        return std::nullopt;
    return record;
}

// The record saved under a key, or nothing. A key that holds no record (a value of another type, an empty text or
// text that does not parse) is warned about and its value kept under key + ".damaged", since the next save will
// replace it.
template <class Record>
std::optional<Record> ReadRecord(std::string_view key) {
    const PreferenceValue* value = Prefs().Find(key);
    if (!value)
        return std::nullopt;
    const auto* text = std::get_if<std::string>(value);
    std::optional<Record> record = text ? FromJson<Record>(*text) : std::nullopt;
    if (!record)
        Detail::KeepDamagedRecord(key);
    return record;
}

// Does not flush.
template <class Record>
void WriteRecord(std::string_view key, const Record& record) {
    Prefs().SetString(key, ToJson(record));
}
