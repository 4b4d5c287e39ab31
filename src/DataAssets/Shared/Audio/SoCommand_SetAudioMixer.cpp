/*
 * Applies the player's sound settings to the two mixers and saves them. Each setter changes the
 * settings in memory, sends the result to its mixer as decibels, then saves. Loading follows the
 * same path to the mixers but saves nothing.
 */
#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioMixer.h"

DESCRIBE(SoCommand_SetAudioMixer, SharedAsset) {
    FIELDS(audioMixer_SFX, audioMixer_Music, volumeParameter);
    OPERATIONS(LoadAndApply, SetSfxVolume, SetSfxEnabled, SetMusicVolume, SetMusicEnabled, ApplySfx, ApplyMusic);
}

float SoCommand_SetAudioMixer::LinearToDb(float linear) {
    // Full volume gives 0 dB and 0.5 gives about -6 dB. At 0.0001 the formula reaches -80, so the
    // floor joins it without a jump, and the logarithm of zero is never taken.
    return linear > 0.0001f ? 20 * std::log10(linear) : MinDb;
}

void SoCommand_SetAudioMixer::LoadAndApply() {
    saveLoad.Load();
    ApplySfx();
    ApplyMusic();
}

void SoCommand_SetAudioMixer::SetSfxVolume(float volume) {
    saveLoad.sfxVolume = Clamp01(volume);
    ApplySfx();
    saveLoad.Save();
}

void SoCommand_SetAudioMixer::SetSfxEnabled(bool enabled) {
    saveLoad.sfxEnabled = enabled;
    ApplySfx();
    saveLoad.Save();
}

void SoCommand_SetAudioMixer::SetMusicVolume(float volume) {
    saveLoad.musicVolume = Clamp01(volume);
    ApplyMusic();
    saveLoad.Save();
}

void SoCommand_SetAudioMixer::SetMusicEnabled(bool enabled) {
    saveLoad.musicEnabled = enabled;
    ApplyMusic();
    saveLoad.Save();
}

void SoCommand_SetAudioMixer::ApplySfx() {
    // Switching off sends 0 but leaves the stored volume alone, so switching on again brings back
    // the old level.
    SetMixerVolume(*audioMixer_SFX, saveLoad.sfxEnabled ? saveLoad.sfxVolume : 0);
}

void SoCommand_SetAudioMixer::ApplyMusic() {
    SetMixerVolume(*audioMixer_Music, saveLoad.musicEnabled ? saveLoad.musicVolume : 0);
}

void SoCommand_SetAudioMixer::SetMixerVolume(AudioMixer& mixer, float linearVolume) const {
    mixer.SetFloat(volumeParameter, LinearToDb(linearVolume));
}
