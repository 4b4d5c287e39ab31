#include "GamePlay/BaseBuilding/Ui/Widgets/SavedSwitch.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"

namespace {

std::string SaveKey(std::string_view key) {
    return "activeeState" + std::string(key);
}

} // namespace

std::optional<bool> SavedSwitch::Load(SoCommand_PlayerPrefs& prefs, std::string_view key) {
    if (!prefs.HasKey(SaveKey(key)))
        return std::nullopt;
    return prefs.LoadString(SaveKey(key)) == "true";
}

void SavedSwitch::Save(SoCommand_PlayerPrefs& prefs, std::string_view key, bool isOn) {
    prefs.Save(SaveKey(key), std::string(isOn ? "true" : "false"));
}
