/*
 * Spawns short-lived copies of a sprite, moves them every frame and draws them as quads. Start
 * sets emissionLeft, the seconds of emission still to come, and wakes the frame step. OnFrame then
 * lets Simulate move, age and remove particles before it emits new ones, until neither emission
 * nor particles are left. Lengths stay in drawing units throughout, and Draw alone converts them.
 */
#include "Engine/Animation/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Ui/Canvas.h"

namespace {

// Puts the ends in order first, so a range written from high to low works as well.
float Within(Vec2 range) {
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

float AroundZero(float width) {
    return Within({-width / 2, width / 2});
}

} // namespace

DESCRIBE(ParticleSystem, Drawable) {
    FIELDS(sprite, tints, playOnEnable, realTime, burst, rate, duration, prewarm);
    FIELDS(area, direction, spread, speed, acceleration, drag, rotation, spin, flutter);
    FIELDS(lifetime, scale, growth, fadeIn, fadeOut);
    OPERATIONS(Play, Stop);
}

void ParticleSystem::Validate() const {
    if (!sprite)
        throw std::invalid_argument("particles need a sprite");
    // Either end can be drawn, so both must be positive; Draw divides the age by the lifetime.
    if (std::min(lifetime.x, lifetime.y) <= 0)
        throw std::invalid_argument("the lifetime must be above 0");
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable)
        Start();
}

void ParticleSystem::OnDisabled() {
    particles.clear();
    emissionLeft = 0;
    playing = false;
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        if (system->IsActiveAndEnabled())
            system->Start();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->emissionLeft = 0;
}

void ParticleSystem::Start() {
    // A restart while playing adds another burst but skips the prewarm, which would make the
    // particles already in view jump ahead.
    const bool wasPlaying = std::exchange(playing, true);
    ResumeFrameStep();
    // Infinity less a frame's time is still infinity, so without a duration the emission never
    // runs out by itself.
    emissionLeft = rate > 0 ? duration.value_or(std::numeric_limits<float>::infinity()) : 0;
    for (int i = 0; i < burst; ++i)
        Emit();
    constexpr float step = 0.05f;
    // Whole steps only: a prewarm of 0.12 runs two and drops the rest.
    for (int i = 0; !wasPlaying && i < static_cast<int>(prewarm / step); ++i)
        Simulate(step);
}

void ParticleSystem::Emit() {
    const float angle = glm::radians(direction + AroundZero(spread));
    particles.push_back({
        .position = {AroundZero(area.x), AroundZero(area.y)},
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * Within(speed),
        .rotation = Within(rotation),
        .spin = Within(spin),
        .flutter = Within(flutter),
        .scale = Within(scale),
        .tint = tints.empty() ? Color() : tints[Random::Index(tints.size())],
        .lifetime = Within(lifetime),
    });
}

void ParticleSystem::OnFrame() {
    if (playing) {
        Simulate(realTime ? Time::RealDelta() : Time::Delta());
        playing = emissionLeft > 0 || !particles.empty();
    }
    // Most systems wait for a win or a collect, and leave the frame alone until then.
    if (!playing)
        PauseFrameStep();
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay slows a particle equally, however the time is cut into frames.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * keptSpeed + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Emitting comes after the ageing, so new particles start at age 0 and first move in the next
    // step.
    const float emitting = std::min(seconds, emissionLeft);
    emissionLeft -= emitting;
    // From nothing owed, a rate of 30 earns 1.5 particles in 0.05 seconds: one is emitted and 0.5
    // stays owed for the next step.
    for (owed += rate * emitting; owed >= 1; --owed)
        Emit();
}

float ParticleSystem::AlphaAt(float life) const {
    // With a fadeOut of 0.3, a life of 0.85 gives 0.15 / 0.3 = 0.5. A fade of 0 never reaches its
    // division, as life stays between 0 and just below 1.
    return (life < fadeIn ? life / fadeIn : 1) * (1 - life < fadeOut ? (1 - life) / fadeOut : 1);
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty())
        return;
    const float unit = Owner().GetComponentInParent<Canvas>() ? 1 : 1 / Sprite::artUnitsPerWorldUnit;
    const Rect quad{-sprite->pivot * sprite->size, (1.0f - sprite->pivot) * sprite->size};
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The height follows a cosine: with a flutter of 1 it is 0 after half a second, seen
        // edge-on, and mirrored after one second.
        const Vec2 flip(1, std::cos(particle.flutter * particle.age * glm::pi<float>()));
        const Vec2 size = flip * particle.scale * Lerp(1.0f, growth, life) * unit;
        list.AddQuad(*sprite->texture, Affine::Placing(particle.position * unit, particle.rotation, size), quad,
                     sprite->Uv(), color * particle.tint * Color().WithAlpha(AlphaAt(life)));
    }
}
