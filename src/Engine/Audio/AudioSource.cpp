#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Scene/GameObject.h"

namespace {

// A sound at no pitch would never end.
constexpr float lowestPitch = 0.01f;

} // namespace

DESCRIBE(AudioSource, Component) {
    FIELDS(clip, volume, pitch, loop, output);
    OPERATIONS(Play, Stop);
}

void AudioSource::Play() {
    Stop();
    // Not IsActiveAndEnabled: a neighbour may play it from OnCreated, before its own turn to be enabled.
    if (clip && IsEnabled() && Owner().IsActiveInHierarchy()) {
        voice = Audio().Play(clip->wave, CurrentPlayback());
        ResumeAfterFrameStep();
    }
}

// Most sources are silent most of the time: an effect waiting in its pool, an interface sound between two taps. Those
// leave the frame alone until they play again.
void AudioSource::OnAfterFrame() {
    if (IsPlaying()) {
        voice->Adjust(CurrentPlayback());
    } else {
        Stop();
        PauseAfterFrameStep();
    }
}

Playback AudioSource::CurrentPlayback() const {
    return {Clamp01(Clamp01(volume) * (output ? output->Gain() : 1)), std::max(lowestPitch, pitch), loop};
}
