#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioMixer.h"

DESCRIBE(SoCommand_SetAudioMixer, SharedAsset) {
    FIELDS(audioMixer_SFX, audioMixer_Music, volumeParameter);
    OPERATIONS(LoadAndApply, SetSfxVolume, SetSfxEnabled, SetMusicVolume, SetMusicEnabled, ApplySfx, ApplyMusic);
}

float SoCommand_SetAudioMixer::LinearToDb(float linear) {
    return linear > 0.0001f ? 20 * std::log10(linear) : MinDb;
}

void SoCommand_SetAudioMixer::LoadAndApply() {
    settings.Load();
    ApplySfx();
    ApplyMusic();
}

void SoCommand_SetAudioMixer::SetSfxVolume(float volume) {
    settings.sfxVolume = Clamp01(volume);
    ApplyAndSave();
}

void SoCommand_SetAudioMixer::SetSfxEnabled(bool enabled) {
    settings.sfxEnabled = enabled;
    ApplyAndSave();
}

void SoCommand_SetAudioMixer::SetMusicVolume(float volume) {
    settings.musicVolume = Clamp01(volume);
    ApplyAndSave();
}

void SoCommand_SetAudioMixer::SetMusicEnabled(bool enabled) {
    settings.musicEnabled = enabled;
    ApplyAndSave();
}

void SoCommand_SetAudioMixer::ApplySfx() {
    SetMixerVolume(*audioMixer_SFX, settings.sfxEnabled ? settings.sfxVolume : 0);
}

void SoCommand_SetAudioMixer::ApplyMusic() {
    SetMixerVolume(*audioMixer_Music, settings.musicEnabled ? settings.musicVolume : 0);
}

void SoCommand_SetAudioMixer::SetMixerVolume(AudioMixer& mixer, float linearVolume) const {
    mixer.SetFloat(volumeParameter, LinearToDb(linearVolume));
}

void SoCommand_SetAudioMixer::ApplyAndSave() {
    ApplySfx();
    ApplyMusic();
    settings.Save();
}
