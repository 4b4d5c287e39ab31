#pragma once

#include <functional>

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/GameObject.h"

struct TweenState;

// A handle to a motion that starts by itself and runs once a frame, after the animators:
//
//     slide = Tween::Move(track, {0, 0}, 0.25f).Eased(Ease::OutCubic).OnComplete(this, [this] { ShowPage(); });
//     Tween::Sequence(this).Then(Tween::Scale(icon, Vec2(1.2f), 0.1f)).ThenWait(1).Then(Tween::Fade(group, 0, 0.3f));
//
// It dies with its target, and a callback with its listener. Nobody has to keep the handle. Everything may be done to
// an empty handle or to that of a tween that has ended, to no effect.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;
    using Action = std::function<void()>;

    Tween() = default;

    // Any value that Lerp can blend, between two ends...
    template <class T, std::invocable<T> Set>
    static Tween Between(const Ref<Object>& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Start(target, seconds, [=] { return [=](float progress) { set(Blend(from, to, progress)); }; });
    }
    // ...or a field of the target, from what it holds when the tween begins.
    template <class T>
    static Tween To(const Ref<Object>& target, T& field, std::type_identity_t<T> to, float seconds) {
        return Start(target, seconds, [&field, to] {
            return [&field, from = field, to](float progress) { field = Blend(from, to, progress); };
        });
    }

    // These four work on the object's transform, so the position is measured from its anchors.
    static Tween Move(const Ref<GameObject>& object, Vec2 position, float seconds);
    static Tween Scale(const Ref<GameObject>& object, Vec2 scale, float seconds);
    // Through all the degrees in between, however many turns that takes.
    static Tween Rotate(const Ref<GameObject>& object, float degrees, float seconds);
    static Tween RotateShortestWay(const Ref<GameObject>& object, float degrees, float seconds);
    // Swings to and fro by up to so many degrees, ever more weakly, and ends as it began.
    static Tween ShakeRotation(const Ref<GameObject>& object, float degrees, float seconds, int swingsPerSecond = 10);

    template <class T>
    static Tween Tint(const Ref<T>& target, Color color, float seconds) {
        return To(target, target->color, color, seconds);
    }
    // A canvas group, or anything with a colour.
    template <class T>
    static Tween Fade(const Ref<T>& target, float alpha, float seconds) {
        if constexpr (requires { target->alpha; })
            return To(target, target->alpha, alpha, seconds);
        else
            return To(target, target->color.a, alpha, seconds);
    }
    template <class T>
    static Tween Fill(const Ref<T>& image, float amount, float seconds) {
        return To(image, image->fillAmount, amount, seconds);
    }

    // A delayed call.
    static Tween After(const Ref<Object>& owner, float seconds, Action action);

    // Plays its legs one after another, on its own clock. A leg begins from the value that it finds in its turn.
    static Tween Sequence(const Ref<Object>& owner);
    Tween Then(const Tween& leg) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Action action) const;

    // OutQuad unless set.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    // There and back again is two passes.
    Tween Looped(int passes, Loop loop = Loop::Restart) const;
    // Ignores the time scale.
    Tween InRealTime(bool realTime = true) const;

    Tween OnComplete(const Ref<Object>& listener, Action action) const;
    // However it ends: killed, left without a target, or after OnComplete.
    Tween OnEnd(const Ref<Object>& listener, Action action) const;

    bool IsPlaying() const;
    // Plays so many seconds of it at once, as its own clock counts them, callbacks and all.
    void Skip(float seconds) const;
    // Stops it where it is, without completing it.
    void Kill() const;
    static void KillAll(const Ref<Object>& target);
    static std::size_t LiveCount();

    // For the frame loop.
    static void AdvanceAll();

private:
    friend TweenState;

    // Shows the motion at a progress from 0 to 1, which some eases overshoot.
    using Show = std::function<void(float progress)>;

    explicit Tween(TweenState& started);
    // Begin reads the start value.
    static Tween Start(const Ref<Object>& target, float seconds, std::function<Show()> begin);
    Tween With(const std::function<void(TweenState&)>& change) const;

    // Lands on the end exactly.
    template <class T>
    static T Blend(T from, T to, float progress) {
        return progress == 1 ? to : Lerp(from, to, progress);
    }

    Ref<TweenState> state;
};
