#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Service.h"
#include "Engine/Services/PreferenceStore.h"

// Everything that the game saves, by key. Reads and writes touch only memory; Flush makes them last.
class Preferences {
public:
    // Lives in memory alone.
    Preferences() = default;
    // The store must outlive this.
    explicit Preferences(PreferenceStore& store);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // Null when the key is missing; good until the next change.
    const PreferenceValue* Find(std::string_view key) const;

    // A value of another type reads as missing.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    // Stores every change as one step, and costs nothing when there is none. A failure is logged, and its changes
    // are kept for the next flush.
    void Flush();

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceStore* store = nullptr;
    PreferenceValues values;
    PreferenceChanges changes;
};

inline Preferences& Prefs() {
    return Service<Preferences>();
}
