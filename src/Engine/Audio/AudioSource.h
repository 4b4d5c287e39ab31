#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

// Plays one sound at a time, in real time. A change to a field is heard within the frame, except that a new clip waits
// for the next Play.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    // From 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // May be empty.
    Ref<AudioMixer> output;

    // From the beginning. Without a clip, or on an object that is switched off, it only stops.
    void Play();
    void Stop() { voice.reset(); }
    bool IsPlaying() const { return voice && voice->IsPlaying(); }

protected:
    void OnAfterFrame() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }

private:
    Playback CurrentPlayback() const;

    std::unique_ptr<Voice> voice;
};
