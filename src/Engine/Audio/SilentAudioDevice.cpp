/*
 * Plays by arithmetic alone: a voice keeps the position it had at its last adjustment and adds the
 * real time since then, times the pitch.
 */
#include "Engine/Audio/SilentAudioDevice.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace {

class SilentVoice : public Voice {
public:
    SilentVoice(double length, const Playback& playback) : length(length), playback(playback) {}

    void Adjust(const Playback& newPlayback) override {
        // A voice that has run out stays ended; taking on a looping playback would wrap its
        // position and revive it.
        if (!IsPlaying())
            return;
        // Read before then and playback change, since Position uses both: 2 s at pitch 1, then 1 s
        // at pitch 2, gives 2 + 1 * 2 = 4.
        positionThen = Position();
        then = Time::RealElapsed();
        playback = newPlayback;
    }

    bool IsPlaying() const override { return Position() < length; }

private:
    double Position() const {
        const double position = positionThen + (Time::RealElapsed() - then) * playback.pitch;
        return playback.loop ? std::fmod(position, length) : position;
    }

    double length;
    Playback playback;
    // When it was last adjusted, and how far it had got.
    double then = Time::RealElapsed();
    double positionThen = 0;
};

} // namespace

std::unique_ptr<Voice> SilentAudioDevice::Play(const WaveFile& sound, const Playback& playback) {
    return std::make_unique<SilentVoice>(sound.Seconds(), playback);
}
