#include "Engine/Services/Json.h"

#include "Engine/Core/Log.h"

void Detail::KeepDamagedRecord(std::string_view key) {
    const std::string keptAs = fmt::format("{}.damaged", key);
    Log::Warning("The saved record \"{}\" cannot be read; its value is kept as \"{}\"", key, keptAs);
    const PreferenceValue value = *Prefs().Find(key);
    if (const auto* number = std::get_if<int>(&value))
        Prefs().SetInt(keptAs, *number);
    else if (const auto* real = std::get_if<float>(&value))
        Prefs().SetFloat(keptAs, *real);
    else
        Prefs().SetString(keptAs, std::get<std::string>(value));
}
