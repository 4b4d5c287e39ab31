#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Prelude.h"

namespace UIAnimation {

BOOST_DEFINE_ENUM_CLASS(TimeScaleMod, Scaled, Unscaled)

// One interface animation. The asset itself is never played: an animated component clones it for each use, binds the
// clone to an object, and plays and stops that.
class UIAnimation : public Asset, public std::enable_shared_from_this<UIAnimation> {
public:
    Callbacks OnAnimationStart;
    Callbacks OnAnimationStop;
    TimeScaleMod timeScaleMod = TimeScaleMod::Scaled;
    // Whether the eases shape the motion, or else the curves. "In" is for the first or only leg, "out" for the return.
    bool Tween = true;
    Ease easeIn = Ease::Linear;
    Ease easeOut = Ease::Linear;
    Curve curveIn;
    Curve curveOut;
    // Draws the duration, and some of a kind's values, from their ranges.
    bool Randomize = false;
    float minDuration = 0;
    float maxDuration = 1;
    float duration = 0;

    virtual void Initialize(GameObject& parent);
    virtual void Play();
    virtual void Stop();
    // How long the last Play lasts, a round of an endless one: its duration unless the kind says otherwise.
    virtual float Length() const { return duration; }
    // Ends what Play started where it is, without what Stop does.
    void Halt() { KillTweens(); }
    // Plays so many seconds of what Play started at once.
    void Skip(float seconds);

protected:
    ::Tween EasedIn(const ::Tween& tween) const;
    ::Tween EasedOut(const ::Tween& tween) const;
    // One after the other, eased in and then out.
    ::Tween TwoLegs(const ::Tween& first, const ::Tween& second) const;

    // Puts the tween on the chosen time and keeps it for KillTweens.
    ::Tween Run(const ::Tween& tween);
    void KillTweens();
    // Keeps this clone until then, even if its component drops it.
    void WhenComplete(const ::Tween& tween, std::function<void()> action);

    Ref<GameObject> _parent;

private:
    std::vector<::Tween> tweens;
};

} // namespace UIAnimation
