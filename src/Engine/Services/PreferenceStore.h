#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value has been deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// What a store throws when the disk has no room for the changes.
struct PreferenceStoreFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the preferences are kept between runs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Read() = 0;
    // Stores all of the changes, or throws and stores none: PreferenceStoreFull when the disk is full.
    virtual void Write(const PreferenceChanges& changes) = 0;
};
