/*
 * Measures what players would hear by mixing into memory through a loopback device, then checks
 * how a source pool shares and sets up its sources. The mix tests start the real game, change the
 * shared mixer settings and compare loudness before and after, so they cover the whole path from
 * setting to samples. Game time moves with the playtest and sound with the device's Mix, and the
 * helpers have to advance both. The pool tests look at the sources directly and need no samples.
 */
#include <numeric>

#include "CoreTest.h"
#include "DataAssets/Shared/Audio/AudioClipData_So.h"
#include "DataAssets/Shared/Audio/AudioSettings_So.h"
#include "DataAssets/Shared/Audio/SoCommand_AudioPoolRegistry.h"
#include "DataAssets/Shared/Audio/SoCommand_PlayAudio.h"
#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Audio/AudioSource.h"
#include "GamePlay/Shared/Audio/AudioSourcePool.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_Audio.h"
#include "Platform/Audio/OpenAlDevice.h"

namespace {

Ref<AudioClipData_So> Sound(const std::string& name) {
    return Assets().Find<AudioClipData_So>("Sound_" + name);
}

// The real bootstrap scene, resting at its notice, heard through the real mixer.
struct MixTest : testing::Test {
    MixTest() {
        // Set before the launch that Until causes, so that the game starts with the loopback
        // device already in place.
        play.onLaunch = [this] { Provide<AudioDevice>(*device); };
        play.Until("AcceptNotice");
    }

    double Loudness() {
        const std::vector<float> samples = device->Mix(1);
        // Root of the mean square. It scales in line with volume, so half the volume gives half
        // the result and the tests can compare plain ratios. The 0.0 makes the sum a double.
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
    }
    // Of its first second, faded in, after whatever played before has died away.
    double MusicLoudness() {
        device->Mix(3);
        Scene::Find<GeneralManager_StartMusic>()->StartPlay();
        play.Wait(2);
        return Loudness();
    }
    double EffectLoudness() {
        play.Frames(1);
        device->Mix(3);
        // Goes through the registry and the named pool, as the mixer's effect settings have to
        // apply along that route.
        Shared<SoCommand_AudioPoolRegistry>()->Play(Assets().Find<EnumSo_AudioPool>("EffectsPool"), Sound("Upgrade"));
        return Loudness();
    }
    // Looked up on each call, so no reference is held across a restart.
    static SoCommand_SetAudioMixer& Settings() { return *Shared<SoCommand_SetAudioMixer>(); }

    // Declared before the playtest, and therefore destroyed after the game that plays through it.
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenLoopback();
    LogLines log;
    Playtest play;
};

TEST_F(MixTest, TheMusicFollowsItsOwnVolumeAndSwitch) {
    const double full = MusicLoudness();
    // A floor for the reference value; without it the ratios below would be divided by near
    // silence.
    ASSERT_GT(full, 0.005);
    // Switching effects off must leave the music alone: the ratio that follows reflects the music
    // volume only.
    Settings().SetSfxEnabled(false);
    Settings().SetMusicVolume(0.5f);
    EXPECT_NEAR(MusicLoudness() / full, 0.5, 0.05);
    Settings().SetMusicEnabled(false);
    EXPECT_LT(MusicLoudness() / full, 0.01);
    // Switching back on returns to the chosen half volume, not to full.
    Settings().SetMusicEnabled(true);
    EXPECT_NEAR(MusicLoudness() / full, 0.5, 0.05);
}

TEST_F(MixTest, EffectsFollowTheirOwnVolumeAndSwitch) {
    // Keeps the music out of the mix, so the samples measure the effect.
    Settings().SetMusicEnabled(false);
    const double full = EffectLoudness();
    ASSERT_GT(full, 0.005);
    Settings().SetSfxVolume(0.25f);
    EXPECT_NEAR(EffectLoudness() / full, 0.25, 0.03);
    // A volume above 1 counts as 1.
    Settings().SetSfxVolume(1.5f);
    EXPECT_NEAR(EffectLoudness() / full, 1, 0.03);
    Settings().SetSfxEnabled(false);
    EXPECT_LT(EffectLoudness() / full, 0.01);
}

TEST_F(MixTest, TheMusicPlaysOnIntoTheVillageAndTheSettingsOutliveTheRun) {
    play.Run("include start.inc");
    ASSERT_EQ(Scene::ActiveName(), "BaseBuilding 1");
    EXPECT_GT(Loudness(), 0.005);

    Settings().SetSfxVolume(0.25f);
    Settings().SetMusicEnabled(false);
    play.Restart();
    play.Run("include resume.inc");
    // An exact comparison is sound, because 0.25 has an exact binary form.
    EXPECT_EQ(Settings().SfxVolume(), 0.25f);
    EXPECT_LT(Loudness(), 0.0001);
}

using SoundTest = CoreTest;

TEST_F(SoundTest, ABusyPoolTakesItsSourcesOverInTurn) {
    const auto pool = Make<AudioSourcePool>([](AudioSourcePool& made) { made.poolSize = 2; });
    const auto sources = pool->Owner().GetComponentsInChildren<AudioSource>();
    std::string played;
    for (const char* name : {"Win", "Upgrade", "Coins", "Alert", "Click"}) {
        // With two sources, Win and Upgrade take a free one each. Coins then takes over the first,
        // Alert the second and Click the first again.
        pool->Play(Sound(name), *Shared<SoCommand_PlayAudio>());
        for (const auto& source : sources)
            played += (source->clip ? source->clip->name : "-") + (source == sources.back() ? "; " : " ");
    }
    EXPECT_EQ(played, "Win -; Win Upgrade; Coins Upgrade; Coins Alert; Click Alert; ");
}

TEST_F(SoundTest, SettingsVaryEachPlayWithinBoundsAndANewPlayEndsTheFade) {
    const auto pool = Make<AudioSourcePool>([](AudioSourcePool& made) { made.poolSize = 0; });
    // A pool of size 0 still supplies a source, and the plays below reuse it, so watching this one
    // is enough.
    const Ref<AudioSource> source = pool->GetSource();
    AudioSettings_So settings;
    settings.useRandomPitch = settings.useRandomVolume = true;
    // The null clip must never be chosen, and the random list outranks the sound's own Click clip.
    settings.randomClips = {nullptr, Sound("Win")->audioClip};
    AudioClipData_So sound;
    sound.audioClip = Sound("Click")->audioClip;
    sound.audioSettings_So = &settings;

    std::vector<float> pitches;
    for (int i = 0; i < 30; ++i) {
        pool->Play(&sound, *Shared<SoCommand_PlayAudio>());
        ASSERT_EQ(source->clip->name, "Win");
        ASSERT_TRUE(source->volume >= 0.9f && source->volume <= 1);
        pitches.push_back(source->pitch);
    }
    // The lowest of thirty pitches must lie in 0.9 to 0.95 and the highest in 1.05 to 1.1, which
    // checks both the bounds and that the values spread.
    EXPECT_NEAR(std::ranges::min(pitches), 0.925, 0.025);
    EXPECT_NEAR(std::ranges::max(pitches), 1.075, 0.025);

    pool->Play(Sound("Music"), *Shared<SoCommand_PlayAudio>());
    play.Wait(0.75);
    EXPECT_NEAR(source->volume, 0.25, 0.02);
    pool->Play(Sound("Click"), *Shared<SoCommand_PlayAudio>());
    // A fade still running would pull the volume below 1 within these frames.
    play.Frames(5);
    EXPECT_EQ(source->volume, 1);
    EXPECT_EQ(source->pitch, 1);
}

} // namespace
