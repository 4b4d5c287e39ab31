#pragma once

#include "UIAnimation/UIAnimation.h"

class Animator;
class Image;
class ParticleSystem;

namespace UIAnimation {

// The kinds of animation are grouped by what they move. Without that on its object, a kind only runs its callbacks.

class UIACanvas : public UIAnimation {
public:
    float StartValue = 0;
    float EndValue = 0;
    float minStartVelue = 0;
    float maxStartVelue = 0;
    float minEndValue = 0;
    float maxEndValue = 0;

    void Initialize(GameObject& parent) override;
};

class UIAImage : public UIAnimation {
public:
    void Initialize(GameObject& parent) override;

protected:
    Ref<Image> image;
};

class UIARectTransform : public UIAnimation {
public:
    // Positions and scales use x and y; rotations use z.
    Vec3 EndValue{};
    Vec3 minEndValue{};
    Vec3 maxEndValue{1};

    void Initialize(GameObject& parent) override;
    void Play() override;

protected:
    // What Stop ends with: in scaled time, and given up when the clone is played again.
    void GoBack(const ::Tween& tween);

    static constexpr float secondsToGoBack = 0.5f;

    Vec2 initialAnchoredPosition{};
    float initialRotation = 0;
    Vec2 initialScale{1};

private:
    ::Tween goingBack;
};

class UIAVantorAnimation : public UIAnimation {
public:
    void Initialize(GameObject& parent) override;

protected:
    Ref<Animator> animator;
};

class UIAPatricles : public UIAnimation {
public:
    void Initialize(GameObject& parent) override;

protected:
    Ref<ParticleSystem> particleSystem;
};

} // namespace UIAnimation
