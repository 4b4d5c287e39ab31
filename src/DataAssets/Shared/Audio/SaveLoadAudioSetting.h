#pragma once

// The sound settings as they are saved.
struct SaveLoadAudioSetting {
    static constexpr float DefaultVolume = 1;

    float sfxVolume = DefaultVolume;
    bool sfxEnabled = true;
    float musicVolume = DefaultVolume;
    bool musicEnabled = true;

    void Load();
    // Forces the store to disk.
    void Save() const;
};
