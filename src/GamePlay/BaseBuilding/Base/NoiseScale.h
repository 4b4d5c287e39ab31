#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

// Makes its object swell and shrink back whenever it is switched on.
class NoiseScale : public Component {
public:
    float TargetScaleMultiplier = 1.6f;
    // Seconds, each way.
    float PulseDuration = 0.1f;
    Ease pulseEase = Ease::OutQuad;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 originalScale{};
    Tween pulseTween;
};
