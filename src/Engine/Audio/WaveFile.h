#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A .wav file of 16-bit samples, mono or stereo. Only its header is kept in memory.
class WaveFile {
public:
    // Throws when the file is missing or of another kind.
    explicit WaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    double Seconds() const { return static_cast<double>(sampleCount) / channels / sampleRate; }

    // The channels are interleaved.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path path;
    int channels = 0;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
};
