#pragma once

#include <optional>
#include <string_view>

class SoCommand_PlayerPrefs;

// The saved on/off switches of the interface, which share one family of keys.
namespace SavedSwitch {

// Nothing when it was never saved; off unless the saved text is exactly "true".
std::optional<bool> Load(SoCommand_PlayerPrefs& prefs, std::string_view key);
void Save(SoCommand_PlayerPrefs& prefs, std::string_view key, bool isOn);

} // namespace SavedSwitch
