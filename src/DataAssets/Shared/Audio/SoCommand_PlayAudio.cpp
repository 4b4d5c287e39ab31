/*
 * Turns a sound's data into a playing source in two stages: base volume and pitch are resolved
 * first, then the clip, the random offsets and the fade are applied on top. For a dedicated
 * source, PrepareDedicatedSource returns the base that ApplyAndPlay takes at each play. A pooled
 * source has its base resolved again for every play. Nothing is stored in this object; the results
 * live in the source.
 */
#include "DataAssets/Shared/Audio/SoCommand_PlayAudio.h"

#include "DataAssets/Shared/Audio/AudioClipData_So.h"
#include "DataAssets/Shared/Audio/AudioSettings_So.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"

DESCRIBE(SoCommand_PlayAudio, SharedAsset) {}

SoCommand_PlayAudio::BaseValues SoCommand_PlayAudio::ResolveBaseValues(const AudioSource& source,
                                                                       const Ref<AudioClipData_So>& clipData,
                                                                       bool useInspectorFallback) const {
    // A pooled source may still carry the volume and pitch of its previous play, so its fallback
    // is the constants and not what the source holds.
    const BaseValues fallback =
        useInspectorFallback ? BaseValues{source.volume, source.pitch} : BaseValues{PooledBaseVolume, PooledBasePitch};
    if (!clipData || !clipData->audioSettings_So)
        return fallback;
    const AudioSettings_So& settings = *clipData->audioSettings_So;
    return {settings.HasVolume ? settings.Volume : fallback.volume,
            settings.HasPitch ? settings.Pitch : fallback.pitch};
}

SoCommand_PlayAudio::BaseValues SoCommand_PlayAudio::PrepareDedicatedSource(AudioSource& source,
                                                                            const Ref<AudioClipData_So>& clipData,
                                                                            bool loop,
                                                                            const Ref<AudioMixer>& mixer) const {
    // Must come before the writes below, since the fallback reads the source's own volume and
    // pitch. Keep the result: after a play the source holds offset values, and resolving from it
    // again would take those as the base.
    const BaseValues base = ResolveBaseValues(source, clipData, true);
    source.loop = loop;
    source.volume = base.volume;
    source.pitch = base.pitch;
    source.output = mixer;
    return base;
}

void SoCommand_PlayAudio::ApplyAndPlayPooled(AudioSource& source, const Ref<AudioClipData_So>& clipData) const {
    ApplyAndPlay(source, clipData, ResolveBaseValues(source, clipData, false), false);
}

void SoCommand_PlayAudio::ApplyAndPlay(AudioSource& source, const Ref<AudioClipData_So>& clipData, BaseValues base,
                                       bool loop) const {
    if (!clipData)
        return;
    source.loop = loop;
    ApplyAndPlayInternal(source, *clipData, base);
}

void SoCommand_PlayAudio::ApplyAndPlayInternal(AudioSource& source, const AudioClipData_So& clipData, BaseValues base) {
    // A fade still running from an earlier play would go on writing the volume. It ends here even
    // if no clip is found below.
    Tween::KillAll(&source);
    const Ref<AudioSettings_So>& settings = clipData.audioSettings_So;
    Ref<AudioClip> clip = clipData.audioClip;
    // With settings, the source's present clip stands in for a missing one; without settings, a
    // missing clip means no play.
    if (settings)
        clip = settings->GetSelectedClip(clip ? clip : source.clip);
    if (!clip)
        return;

    source.clip = clip;
    // Starting from the base each time keeps random offsets from piling up: with a base pitch of 1
    // and a variance of 0.1, every play stays within 0.9 to 1.1.
    source.volume = base.volume;
    source.pitch = base.pitch;
    if (!settings)
        return source.Play();
    ApplyPitch(source, *settings);
    // Has to precede the fade, which takes the volume it finds as its target.
    ApplyVolume(source, *settings);
    ApplyFadingAndPlay(source, *settings);
}

void SoCommand_PlayAudio::ApplyPitch(AudioSource& source, const AudioSettings_So& settings) {
    if (settings.useRandomPitch)
        source.pitch += Random::Range(-settings.pitchVariance, settings.pitchVariance);
}

void SoCommand_PlayAudio::ApplyVolume(AudioSource& source, const AudioSettings_So& settings) {
    // The clamp can cut the offset short: 0.95 plus 0.1 becomes 1. Pitch has no such limit.
    if (settings.useRandomVolume)
        source.volume = Clamp01(source.volume + Random::Range(-settings.volumeVariance, settings.volumeVariance));
}

void SoCommand_PlayAudio::ApplyFadingAndPlay(AudioSource& source, const AudioSettings_So& settings) {
    if (settings.useFadeIn && settings.fadeInDuration > 0) {
        // Remembers the final volume and silences the source before it starts, so the sound
        // doesn't open at full volume. A target of 0.8 is thus reached from 0 over the fade's
        // duration.
        const float target = std::exchange(source.volume, 0);
        Tween::To(&source, source.volume, target, settings.fadeInDuration).Eased(settings.fadeEase);
    }
    source.Play();
}
