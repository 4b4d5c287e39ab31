#pragma once

#include "Engine/Prelude.h"

class AudioClipData_So;
class AudioMixer;
class AudioSettings_So;
class AudioSource;

// The rules by which a sound's data becomes a playing source. Empty data, or data without a clip, plays nothing.
class SoCommand_PlayAudio : public SharedAsset {
public:
    static constexpr float PooledBaseVolume = 1;
    static constexpr float PooledBasePitch = 1;

    // What a play starts from, before any random offset.
    struct BaseValues {
        float volume;
        float pitch;
    };

    // The sound's own values where its settings have them; otherwise the source's, or else those of a pooled play.
    BaseValues ResolveBaseValues(const AudioSource& source, const Ref<AudioClipData_So>& clipData,
                                 bool useInspectorFallback) const;
    BaseValues PrepareDedicatedSource(AudioSource& source, const Ref<AudioClipData_So>& clipData, bool loop,
                                      const Ref<AudioMixer>& mixer) const;

    void ApplyAndPlay(AudioSource& source, const Ref<AudioClipData_So>& clipData, BaseValues base, bool loop) const;
    void ApplyAndPlayPooled(AudioSource& source, const Ref<AudioClipData_So>& clipData) const;

private:
    static void ApplyAndPlayInternal(AudioSource& source, const AudioClipData_So& clipData, BaseValues base);
    static void ApplyPitch(AudioSource& source, const AudioSettings_So& settings);
    static void ApplyVolume(AudioSource& source, const AudioSettings_So& settings);
    static void ApplyFadingAndPlay(AudioSource& source, const AudioSettings_So& settings);
};
