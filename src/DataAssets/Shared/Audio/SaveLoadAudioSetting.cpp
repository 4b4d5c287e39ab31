/*
 * Reads and writes the sound settings in the preferences store, one key to a field.
 */
#include "DataAssets/Shared/Audio/SaveLoadAudioSetting.h"

#include "Engine/Services/Preferences.h"

namespace {

// Stored values are found by these strings alone: after a change of key the old value is no longer
// read and the default applies.
constexpr std::string_view KeySfxVolume = "AudioSetting_SfxVolume";
constexpr std::string_view KeySfxEnabled = "AudioSetting_SfxEnabled";
constexpr std::string_view KeyMusicVolume = "AudioSetting_MusicVolume";
constexpr std::string_view KeyMusicEnabled = "AudioSetting_MusicEnabled";

} // namespace

void SaveLoadAudioSetting::Load() {
    sfxVolume = Prefs().GetFloat(KeySfxVolume, DefaultVolume);
    // Switches are stored as integers. A missing key reads as 1, so sound starts on; a number
    // other than 1 reads as off.
    sfxEnabled = Prefs().GetInt(KeySfxEnabled, 1) == 1;
    musicVolume = Prefs().GetFloat(KeyMusicVolume, DefaultVolume);
    musicEnabled = Prefs().GetInt(KeyMusicEnabled, 1) == 1;
}

void SaveLoadAudioSetting::Save() const {
    Prefs().SetFloat(KeySfxVolume, sfxVolume);
    Prefs().SetInt(KeySfxEnabled, sfxEnabled);
    Prefs().SetFloat(KeyMusicVolume, musicVolume);
    Prefs().SetInt(KeyMusicEnabled, musicEnabled);
    Prefs().Flush();
}
