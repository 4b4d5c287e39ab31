#pragma once

#include <optional>

#include "Engine/Prelude.h"

class SoCommand_PlayerPrefs;

// A part of the interface that is switched on or off for good. All of them share one family of saved keys.
class SavedSwitch : public Component {
public:
    static constexpr std::string_view KeyPrefix = "activeeState";

    // Part of a save key: unique, and never to be changed.
    std::string key;
    // When empty, nothing is read or saved.
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;

protected:
    void OnCreated() override { saveKey = std::string(KeyPrefix) + key; }

    // Nothing when it was never saved; off unless the saved text is exactly "true".
    std::optional<bool> Load() const;
    // Switched off on purpose, and not merely missing or damaged.
    bool IsSavedOff() const;
    void Save(bool isOn);

    // From the first frame on, when whatever it switches is sure to be there.
    bool isStarted = false;

private:
    std::string saveKey;
};
