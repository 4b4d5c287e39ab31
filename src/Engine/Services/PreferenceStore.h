#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value has been deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// Where the preferences are kept between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Read() = 0;
    // Stores all of the changes, or throws and stores none.
    virtual void Write(const PreferenceChanges& changes) = 0;
};
