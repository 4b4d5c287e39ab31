#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Engine/Services/PreferenceStore.h"

enum class SaveFailure { DiskFull, Other };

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

    // Every key, as the next flush would leave the store.
    const PreferenceValues& Values() const { return values; }

    // A value of another type reads as missing.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    // A value of whichever type it holds, as Find gives it.
    void Set(std::string_view key, PreferenceValue value);
    void DeleteKey(std::string_view key);

    // Stores every change as one step, and costs nothing when there is none. A failure is logged, and its changes
    // are kept for the next flush. Within a hold it only asks for one.
    void Flush();
    // What kept the last flush from storing its changes; nothing once one goes through.
    std::optional<SaveFailure> Failure() const { return failure; }
    // Raised by the first flush that fails after one that went through, or after the start.
    Event<SaveFailure> Failed;

    // While one lives, a flush only asks for one, and the last to end makes it, once every listener of the action
    // has written its part: so an action reaches the disk whole or not at all. The runtime holds every frame, pause
    // and quit. A hold that ends by an error leaves what was asked for to the next flush.
    class Hold {
    public:
        explicit Hold(Preferences& preferences);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        Preferences& preferences;
        int errorsInFlight;
    };

private:
    PreferenceStore* store = nullptr;
    PreferenceValues values;
    PreferenceChanges changes;
    int holds = 0;
    bool isFlushAsked = false;
    std::optional<SaveFailure> failure;
};

inline Preferences& Prefs() {
    return Service<Preferences>();
}
