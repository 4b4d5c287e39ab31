#pragma once

#include <map>

#include "Engine/Audio/AudioDevice.h"

// Sound through OpenAL Soft. A process has one at a time.
class OpenAlDevice : public AudioDevice {
public:
    static constexpr int loopbackRate = 44100;

    // The system's sound card. Without one it says so, once, and gives a silent device.
    static std::unique_ptr<AudioDevice> OpenOrSilent();
    // A device that nobody hears, and on which time passes only in Mix.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice() override;

    std::unique_ptr<Voice> Play(const WaveFile& sound, const Playback& playback) override;
    void SetPaused(bool paused) override;

    // The next stretch of a loopback device's output, in mono.
    std::vector<float> Mix(double seconds);

private:
    struct Output;

    explicit OpenAlDevice(std::unique_ptr<Output> output);
    unsigned BufferFor(const WaveFile& sound);

    std::unique_ptr<Output> output;
    std::map<std::filesystem::path, unsigned> buffers;
};
