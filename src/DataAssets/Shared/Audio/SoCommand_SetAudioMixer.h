/*
 * Keeps one copy of the sound settings and offers the calls that change, apply and save it.
 */
#pragma once

#include "DataAssets/Shared/Audio/SaveLoadAudioSetting.h"
#include "Engine/Prelude.h"

class AudioMixer;

// The player's two sound settings. A setter is heard and saved at once.
class SoCommand_SetAudioMixer : public SharedAsset {
public:
    // In decibels; stands for silence.
    static constexpr float MinDb = -80;

    Ref<AudioMixer> audioMixer_SFX;
    Ref<AudioMixer> audioMixer_Music;
    // The same parameter name is used on both mixers.
    std::string volumeParameter = "Volume";

    static float LinearToDb(float linear);

    // Call this before any setter: a setter saves all four values, so those not yet loaded would
    // be stored as defaults.
    void LoadAndApply();

    // The chosen volume, even while the sound is switched off.
    float SfxVolume() const { return saveLoad.sfxVolume; }
    bool SfxEnabled() const { return saveLoad.sfxEnabled; }
    float MusicVolume() const { return saveLoad.musicVolume; }
    bool MusicEnabled() const { return saveLoad.musicEnabled; }

    // Volumes are clamped to 0..1.
    void SetSfxVolume(float volume);
    void SetSfxEnabled(bool enabled);
    void SetMusicVolume(float volume);
    void SetMusicEnabled(bool enabled);

    // Sends the current settings to the mixer again without saving.
    void ApplySfx();
    void ApplyMusic();
    void SetMixerVolume(AudioMixer& mixer, float linearVolume) const;

private:
    SaveLoadAudioSetting saveLoad;
};
