/*
 * Keeps a switch as the text "true" or "false" under a prefixed key, and tells never saved apart
 * from off.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/SavedSwitch.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(SavedSwitch, Component) {
    FIELDS(key, soCommand_PlayerPrefs);
}

std::optional<bool> SavedSwitch::Load() const {
    if (!soCommand_PlayerPrefs || !soCommand_PlayerPrefs->HasKey(saveKey))
        return std::nullopt;
    return soCommand_PlayerPrefs->LoadString(saveKey) == "true";
}

bool SavedSwitch::IsSavedOff() const {
    // Needs the exact text, so a damaged value makes Load report off while this stays false.
    return soCommand_PlayerPrefs && soCommand_PlayerPrefs->LoadString(saveKey) == "false";
}

void SavedSwitch::Save(bool isOn) {
    if (soCommand_PlayerPrefs)
        soCommand_PlayerPrefs->Save(saveKey, std::string(isOn ? "true" : "false"));
}
