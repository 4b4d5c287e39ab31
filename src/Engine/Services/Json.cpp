/*
 * Sets an unreadable saved value aside under a second key, "scores.damaged" for "scores"; the key
 * must exist.
 */
#include "Engine/Services/Json.h"

#include "Engine/Core/Log.h"

void Detail::KeepDamagedRecord(std::string_view key) {
    const std::string keptAs = fmt::format("{}.damaged", key);
    Log::Warning("The saved record \"{}\" cannot be read; its value is kept as \"{}\"", key, keptAs);
    Prefs().Set(keptAs, *Prefs().Find(key));
}
