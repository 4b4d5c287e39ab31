/*
 * Keeps all the values in memory and, beside them, the changes since the last write that
 * succeeded. Setting and deleting update both; a flush hands the changes to the store and clears
 * them only once the write has returned. Holds count themselves in the object, and the last to end
 * makes the flush that was asked for meanwhile.
 */
#include "Engine/Services/Preferences.h"

#include <exception>

#include "Engine/Core/Log.h"

Preferences::Preferences(PreferenceStore& store) : store(&store), values(store.Read()) {}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // get_if gives null for a null pointer as well as for another type, so a missing key needs no
    // test of its own.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // An equal value records no change, so a flush after it still has nothing to write.
    if (const PreferenceValue* current = Find(key); current && *current == value)
        return;
    changes[std::string(key)] = value;
    values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    // The empty optional marks a removal for the store; a key that was not there leaves no mark.
    if (values.erase(std::string(key)) > 0)
        changes[std::string(key)] = std::nullopt;
}

void Preferences::Flush() {
    if (holds > 0) {
        isFlushAsked = true;
        return;
    }
    isFlushAsked = false;
    if (!store) {
        changes.clear();
        return;
    }
    if (changes.empty())
        return;
    // Read before the write can change it, so that failures in a row raise the event once.
    const bool wasFailing = failure.has_value();
    try {
        store->Write(changes);
        changes.clear();
        failure.reset();
        return;
    } catch (const PreferenceStoreFull& error) {
        Log::Error("The game could not be saved: {}", error.what());
        failure = SaveFailure::DiskFull;
    } catch (const std::runtime_error& error) {
        Log::Error("The game could not be saved: {}", error.what());
        failure = SaveFailure::Other;
    }
    if (wasFailing)
        return;
    // A hold may end here, in a destructor, so a listener's error goes no further.
    try {
        Failed.Raise(*failure);
    } catch (const std::exception& error) {
        Log::Error("A listener to a failed save failed: {}", error.what());
    }
}

Preferences::Hold::Hold(Preferences& preferences)
    : preferences(preferences), errorsInFlight(std::uncaught_exceptions()) {
    ++preferences.holds;
}

Preferences::Hold::~Hold() {
    // More errors in flight than at the start mean that this hold ends by one. The request then
    // stays set, and a later hold can still carry it out.
    if (--preferences.holds == 0 && preferences.isFlushAsked && std::uncaught_exceptions() == errorsInFlight)
        preferences.Flush();
}
