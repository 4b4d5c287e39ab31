#include "Platform/Audio/OpenAlDevice.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/Audio/SilentAudioDevice.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"

namespace {

// The device's own time, which passes as it mixes: as the clock does on a sound card, and only in Mix on a loopback
// device. Null without a device that can tell it.
std::optional<std::int64_t> NanosecondsMixed(ALCdevice* device) {
    if (!device)
        return std::nullopt;
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds;
}

class OpenAlVoice : public Voice {
public:
    // With every source in use the name stays 0, which OpenAL ignores, and the sound is dropped. The clock is the
    // device, if it tells the time.
    OpenAlVoice(ALCdevice* clock, ALuint buffer, double seconds, const Playback& playback) : clock(clock) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        OpenAlVoice::Adjust(playback);
        alSourcePlay(source);
        // It starts at the device's next mix, if not later, so it cannot end before its whole length has been mixed.
        if (const auto now = NanosecondsMixed(clock); now && source != 0 && !playback.loop)
            surelyPlaysUntil = *now + static_cast<std::int64_t>(seconds / playback.pitch * 1e9);
    }
    ~OpenAlVoice() override { alDeleteSources(1, &source); }

    // Every change to a source wakes the mixer, and most sounds keep their settings from frame to frame.
    void Adjust(const Playback& playback) override {
        const std::optional<Playback> before = std::exchange(applied, playback);
        if (before == playback)
            return;
        alSourcef(source, AL_GAIN, playback.gain);
        alSourcef(source, AL_PITCH, playback.pitch);
        alSourcei(source, AL_LOOPING, playback.loop);
        if (!before || surelyPlaysUntil == 0)
            return;
        // Where a loop ends, when it is let go of, is not known here.
        if (playback.loop != before->loop) {
            surelyPlaysUntil = 0;
        } else if (playback.pitch != before->pitch) {
            const std::int64_t now = NanosecondsMixed(clock).value_or(0);
            const auto left = static_cast<double>(std::max<std::int64_t>(surelyPlaysUntil - now, 0));
            surelyPlaysUntil = now + static_cast<std::int64_t>(left * before->pitch / playback.pitch);
        }
    }

    // Asking a source wakes the mixer too, so a sound is asked after only once it may have ended, and a loop that has
    // started, which plays until it is stopped, not at all.
    bool IsPlaying() const override {
        if (startedLooping && applied->loop)
            return true;
        if (surelyPlaysUntil != 0 && NanosecondsMixed(clock).value_or(0) < surelyPlaysUntil)
            return true;
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        startedLooping = state == AL_PLAYING && applied->loop;
        return state == AL_PLAYING;
    }

private:
    ALCdevice* clock;
    ALuint source = 0;
    std::optional<Playback> applied;
    // In the device's time; 0 when not known.
    std::int64_t surelyPlaysUntil = 0;
    mutable bool startedLooping = false;
};

// The drivers print a screenful of complaints while they look for a card that is not there.
ALCdevice* OpenCardQuietly() {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* card = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return card;
}

} // namespace

struct OpenAlDevice::Output {
    // Null when the device is, or when it refuses the attributes.
    static std::unique_ptr<Output> Start(ALCdevice* device, const ALCint* attributes) {
        if (!device)
            return nullptr;
        auto output = std::make_unique<Output>();
        output->device.reset(device);
        output->context.reset(alcCreateContext(device, attributes));
        output->clock = alcIsExtensionPresent(device, "ALC_SOFT_device_clock") ? device : nullptr;
        return output->context && alcMakeContextCurrent(output->context.get()) ? std::move(output) : nullptr;
    }

    Handle<ALCdevice, alcCloseDevice> device;
    Handle<ALCcontext, alcDestroyContext> context;
    // The device, when it tells the time.
    ALCdevice* clock = nullptr;
};

std::unique_ptr<AudioDevice> OpenAlDevice::OpenOrSilent() {
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (auto output = Output::Start(OpenCardQuietly(), attributes))
        return std::unique_ptr<AudioDevice>(new OpenAlDevice(std::move(output)));
    Log::Warning("There is no sound device, so the game plays in silence");
    return std::make_unique<SilentAudioDevice>();
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    constexpr ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate, 0};
    auto output = Output::Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!output)
        throw std::runtime_error("OpenAL has no loopback device");
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(output)));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Output> output) : output(std::move(output)) {}

OpenAlDevice::~OpenAlDevice() {
    for (const auto& [path, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

std::unique_ptr<Voice> OpenAlDevice::Play(const WaveFile& sound, const Playback& playback) {
    return std::make_unique<OpenAlVoice>(output->clock, BufferFor(sound), sound.Seconds(), playback);
}

void OpenAlDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output->device.get());
}

std::vector<float> OpenAlDevice::Mix(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * loopbackRate));
    alcRenderSamplesSOFT(output->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

unsigned OpenAlDevice::BufferFor(const WaveFile& sound) {
    ALuint& buffer = buffers[sound.Path()];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = sound.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound.SampleRate());
    }
    return buffer;
}
