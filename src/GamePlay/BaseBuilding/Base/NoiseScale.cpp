/*
 * Plays one swell and return on each enable, measured from the scale the object had when it was
 * created.
 */
#include "GamePlay/BaseBuilding/Base/NoiseScale.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(NoiseScale, Component) {
    FIELDS(TargetScaleMultiplier, PulseDuration, pulseEase);
}

void NoiseScale::OnCreated() {
    originalScale = Owner().transform.scale;
}

void NoiseScale::OnEnabled() {
    pulseTween = Tween::Scale(&Owner(), originalScale * TargetScaleMultiplier, PulseDuration)
                     .Eased(pulseEase)
                     .Looped(2, Tween::Loop::Yoyo);
}

void NoiseScale::OnDisabled() {
    // Stops the tween before restoring the scale, since a pulse cut short leaves the object
    // swollen.
    pulseTween.Kill();
    Owner().transform.scale = originalScale;
}
