/*
 * Checks how loud, how high and how long an AudioSource plays, mostly from the mixed samples.
 * UseLoopback puts in a device whose mix can be read; Pass advances clock and runtime frame by
 * frame and collects that mix, and Loudness and Hertz measure it. Without UseLoopback, Pass runs
 * the same frames and returns no samples, which lets the timing test cover the silent device too.
 */
#include "Engine/Audio/AudioSource.h"

#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Time.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Platform/AssetFolder.h"
#include "Platform/Audio/OpenAlDevice.h"
#include "Support/LogLines.h"
#include "playtest/TemporaryFolder.h"

namespace {

constexpr int rate = OpenAlDevice::loopbackRate;
constexpr int toneHertz = 440;

// One second of a pure tone.
std::filesystem::path WriteTone(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // Writes each number at the width of its own type, so the casts to int16_t below decide the
    // layout of the header.
    const auto put = [&](auto... numbers) {
        (stream.write(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    stream << "RIFF";
    // The RIFF size counts what follows it: 36 bytes of headers and two bytes for each sample.
    put(36 + 2 * rate);
    stream << "WAVEfmt ";
    // Chunk length, PCM, one channel, samples per second, bytes per second, bytes per sample and
    // bits per sample.
    put(16, std::int16_t{1}, std::int16_t{1}, rate, 2 * rate, std::int16_t{2}, std::int16_t{16});
    stream << "data";
    put(2 * rate);
    for (int sample = 0; sample < rate; ++sample)
        put(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * toneHertz * sample / rate)));
    return file;
}

struct AudioTest : testing::Test {
    AudioTest() {
        content.AddText(ContentFiles::Kind::Asset, "mixers", "Effects: {type: AudioMixer}");
        content.AddText(ContentFiles::Kind::Template, "speaker",
                        "Speaker: {AudioSource: {clip: Click, output: Effects}}");
        // Needs both pieces of content added above, since the template names the mixer as its
        // output.
        source = Instantiate(Assets().FindTemplate("Speaker"))->GetComponent<AudioSource>();
    }

    void UseLoopback() {
        device = OpenAlDevice::OpenLoopback();
        Provide<AudioDevice>(*device);
    }

    // Runs frames, and gives what was heard in them.
    std::vector<float> Pass(double seconds) {
        std::vector<float> heard;
        // Sixty frames make a second; rounding keeps 0.1 seconds at 6 frames even where the
        // product isn't exact.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            clock.AdvanceOneFrame();
            runtime.Frame();
            if (device)
                std::ranges::copy(device->Mix(1.0 / 60), std::back_inserter(heard));
        }
        return heard;
    }

    // Both first let a change settle.
    float Loudness() {
        Pass(0.05);
        // Needs the loopback device: without it Pass returns nothing, and max needs at least one
        // sample.
        return std::ranges::max(Pass(0.1));
    }
    int Hertz() {
        Pass(0.05);
        const std::vector<float> heard = Pass(1);
        // A pure tone rises through zero once in each period, so the rises in one second are its
        // frequency, give or take one at the ends.
        int rises = 0;
        for (std::size_t i = 1; i < heard.size(); ++i)
            rises += heard[i - 1] < 0 && heard[i] >= 0;
        return rises;
    }

    TemporaryFolder folder;
    AudioClip tone{WriteTone(folder.Path() / "tone.wav")};
    // Declared before runtime, so it outlives the runtime and the source; it stays null when the
    // silent device is used.
    std::unique_ptr<OpenAlDevice> device;
    ContentFiles content{AssetFolder()};
    VirtualClock clock;
    Runtime runtime{content, clock, 1};
    Ref<AudioSource> source;
};

TEST_F(AudioTest, ContentNamesABuiltSound) {
    UseLoopback();
    source->Play();
    EXPECT_GT(std::ranges::max(Pass(0.1)), 0.05f);
    EXPECT_FALSE(Assets().Find<AudioClip>("NoSuchSound"));

    // The header now promises more samples than the file holds.
    std::filesystem::resize_file(tone.wave.Path(), 1000);
    EXPECT_THROW(WaveFile{tone.wave.Path()}, std::runtime_error);
}

TEST_F(AudioTest, ChangesAreHeardWhilePlaying) {
    UseLoopback();
    source->clip = &tone;
    source->loop = true;
    source->Play();
    const float full = Loudness();
    ASSERT_GT(full, 0.1f);
    EXPECT_NEAR(Hertz(), toneHertz, 2);
    source->pitch = 1.5f;
    EXPECT_NEAR(Hertz(), toneHertz * 1.5, 2);

    source->volume = 0.5f;
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.01f);
    // Minus 20 decibels is a tenth, and with the volume of 0.5 that leaves 0.05 of the full
    // loudness. Minus 80 must be complete silence.
    source->output->SetFloat("Volume", -20);
    EXPECT_NEAR(Loudness() / full, 0.05f, 0.002f);
    source->output->SetFloat("Volume", -80);
    EXPECT_EQ(Loudness(), 0);

    // Without the mixer its -80 no longer counts, and the source's own 0.5 remains.
    source->output = nullptr;
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.01f);
    source->Owner().SetActive(false);
    source->Play();
    EXPECT_NEAR(Loudness(), 0, 1e-4f);
}

// With the loopback device and with the silent one.
struct AudioTimingTest : AudioTest, testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Audible, AudioTimingTest, testing::Bool());

TEST_P(AudioTimingTest, ASoundLastsItsLengthOverItsPitchInRealTime) {
    if (GetParam())
        UseLoopback();
    // The sound must still play 0.1 seconds before the given time and be over 0.1 seconds after
    // it.
    const auto endsAfter = [&](double seconds) {
        Pass(seconds - 0.1);
        const bool playedOn = source->IsPlaying();
        Pass(0.2);
        return playedOn && !source->IsPlaying();
    };
    // With the game's time standing still, a sound that followed it would never end.
    Time::SetScale(0);
    source->clip = &tone;

    source->Play();
    Pass(0.5);
    // Half of the one-second tone is left, which takes one second at half pitch; at double pitch
    // below it takes 0.25.
    source->pitch = 0.5f;
    EXPECT_TRUE(endsAfter(1));

    source->pitch = 1;
    source->Play();
    Pass(0.5);
    source->pitch = 2;
    EXPECT_TRUE(endsAfter(0.25));

    source->pitch = 1;
    source->loop = true;
    source->Play();
    // Two full rounds and a quarter of the third, so 0.75 seconds are left once looping ends.
    Pass(2.25);
    source->loop = false;
    EXPECT_TRUE(endsAfter(0.75));
}

// In a process of its own, since OpenAL chooses its drivers only once.
TEST(AudioDeathTest, WithoutASoundCardTheGameSaysSoOnceAndPlaysOn) {
    // This style starts the test program anew for the child, so no driver chosen in this process
    // carries over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto warningsWithoutACard = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const LogLines log;
        // The exit code is the number of warnings, or 0 without a device, so 1 means a device and
        // exactly one warning.
        return OpenAlDevice::OpenOrSilent() ? static_cast<int>(log.warnings.size()) : 0;
    };
    EXPECT_EXIT(std::exit(warningsWithoutACard()), testing::ExitedWithCode(1), "");
}

} // namespace
