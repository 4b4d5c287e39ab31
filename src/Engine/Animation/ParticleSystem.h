#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

// Throws out copies of a sprite, which move along with its object. Lengths are in the drawings' own units, so one
// system serves both below a canvas and in the world. Each particle draws its own value from a [lowest, highest] range.
class ParticleSystem : public Drawable {
public:
    Ref<Sprite> sprite;
    // Each particle takes one of them, on top of `color`.
    std::vector<Color> tints;

    bool playOnEnable = true;
    // Ignores the time scale.
    bool realTime = false;
    // Particles at the start.
    int burst = 0;
    // Particles a second, for the duration or, without one, until it is stopped.
    float rate = 0;
    std::optional<float> duration;
    // Seconds that it seems to have run already when it starts.
    float prewarm = 0;

    // The size of the box that they start in.
    Vec2 area{};
    // Degrees anticlockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 speed{};
    Vec2 acceleration{};
    // How fast they lose speed: to about a third in 1 / drag seconds.
    float drag = 0;
    Vec2 rotation{};
    // Degrees a second.
    Vec2 spin{};
    // Flips a second, as of falling paper.
    Vec2 flutter{};

    Vec2 lifetime{1};
    // Times the sprite's size, and what that has been multiplied by at the end of a life.
    Vec2 scale{1};
    float growth = 1;
    // Fractions of a life.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    // Both include the systems below it. Stop lets the particles live out their lives.
    void Play();
    void Stop();

    bool IsPlaying() const { return playing; }
    std::size_t ParticleCount() const { return particles.size(); }

    void Draw(DrawList& list) override;
    void Validate() const override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, flutter;
        float scale;
        Color tint;
        float lifetime;
        float age = 0;
    };

    void Start();
    void Emit();
    void Simulate(float seconds);
    float AlphaAt(float life) const;

    std::vector<Particle> particles;
    float emissionLeft = 0;
    // The fraction of a particle that the rate has earned.
    float owed = 0;
    bool playing = false;
};
