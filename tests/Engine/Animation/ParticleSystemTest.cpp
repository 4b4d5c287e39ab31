/*
 * Plays a burst with a trailing child and checks that Stop ends the emission but leaves living
 * particles their time.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Support/Stage.h"

namespace {

using ParticleSystemTest = Stage;

TEST_F(ParticleSystemTest, PlaysAndStopsWithItsChildrenAndLetsParticlesLiveOn) {
    const auto object = Spawn(R"(
Rocket:
  ParticleSystem: {sprite: ui/Sparkle, playOnEnable: false, burst: 5, lifetime: 0.5}
  children:
    Trail:
      ParticleSystem: {sprite: ui/Sparkle, playOnEnable: false, rate: 10, lifetime: 2}
)");
    const auto burst = object->GetComponent<ParticleSystem>();
    const auto trail = object->Child("Trail")->GetComponent<ParticleSystem>();
    Wait(1);
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 5);
    Wait(1.05);
    EXPECT_FALSE(burst->IsPlaying());
    burst->Stop();
    Wait(0.5);
    // No more were added and none has died, as the oldest is under 2 seconds old. After 1.6
    // seconds more the last has gone too.
    EXPECT_EQ(trail->ParticleCount(), 10);
    Wait(1.6);
    EXPECT_FALSE(trail->IsPlaying());
}

} // namespace
