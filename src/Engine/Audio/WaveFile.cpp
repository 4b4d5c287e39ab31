/*
 * Opens a sound in two stages. The constructor reads and checks the header alone and keeps the
 * format and the sample count; ReadSamples opens the file again on each call and reads what
 * follows the header.
 */
#include "Engine/Audio/WaveFile.h"

#include <bit>
#include <fstream>
#include <string_view>

#include <fmt/format.h>

namespace {

// The plain form of the header, which is the one that the sound build writes.
struct Header {
    char riff[4];
    std::uint32_t fileBytes;
    char waveFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
    char data[4];
    std::uint32_t dataBytes;

    bool IsPlayable() const {
        constexpr int linear = 1;
        // The lengths are given because these arrays have no terminating null.
        return std::string_view(waveFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" &&
               encoding == linear && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};
// The header is read as raw bytes, so the struct must have no padding and the machine must store
// the low byte first, as the file does.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

} // namespace

WaveFile::WaveFile(std::filesystem::path file) : path(std::move(file)) {
    Header header{};
    std::ifstream stream(path, std::ios::binary);
    // Bytes after the sample data are accepted, but data shorter than the header promises is not.
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsPlayable() ||
        std::filesystem::file_size(path) < sizeof header + header.dataBytes)
        throw std::runtime_error(fmt::format("{} is not a whole 16-bit sound file", path.string()));
    channels = header.channels;
    sampleRate = static_cast<int>(header.sampleRate);
    // Counts the samples of all channels together: 176,400 bytes of stereo are 88,200 samples,
    // which at 44,100 per second last 1 second.
    sampleCount = header.dataBytes / sizeof(std::int16_t);
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream stream(path, std::ios::binary);
    stream.seekg(sizeof(Header));
    stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(std::int16_t)});
    return samples;
}
