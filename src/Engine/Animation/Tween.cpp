/*
 * Runs the motions behind the Tween handles. Sequence puts a TweenState into the running list,
 * which owns it until Then moves it into a sequence as a leg. AdvanceAll hands each entry the
 * frame's seconds; Advance spends them on the delay, then on passes of a motion or of legs, and
 * what one part leaves over goes to the next within the same frame. Finished tweens are ended at
 * once but leave the list only after the walk.
 */
#include "Engine/Animation/Tween.h"

#include <variant>

#include "Engine/Core/Random.h"
#include "Engine/Core/Service.h"
#include "Engine/Core/Time.h"

// A single motion, or a sequence of legs.
struct TweenState : Tracked {
    struct Callback {
        Ref<Object> listener;
        Tween::Action action;

        void operator()() const {
            if (listener)
                Guarded(listener, action);
        }
    };

    bool IsPlaying() const { return !ended && target; }

    // These spend what they need of the seconds, and tell whether that finished their part.
    bool Advance(float& seconds, bool backwards);
    bool AdvancePasses(float& seconds, bool backwards);
    bool AdvanceMotion(float& seconds, bool backwards);
    bool AdvanceLegs(float& seconds, bool backwards);

    void RewindPass();
    void End();

    Ref<Object> target;
    float length = 0;
    // Set for a motion and empty for a sequence, which is how the two are told apart.
    std::function<Tween::Show()> begin;
    // Empty until the start value has been read.
    Tween::Show show;
    std::vector<std::unique_ptr<TweenState>> legs;

    std::variant<Ease, Curve> ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool realTime = false;
    Callback onComplete, onEnd;

    float waited = 0;
    float elapsed = 0;
    int passesDone = 0;
    // Counts in playing order, so in a backwards pass it is not the index of a leg.
    std::size_t legsDone = 0;
    bool ended = false;
};

namespace {

// A slot is empty from when its tween joins a sequence until the next sweep.
struct Tweens {
    std::vector<std::unique_ptr<TweenState>> running;
};

std::vector<std::unique_ptr<TweenState>>& Running() {
    return Service<Tweens>().running;
}

// Moves the clock towards its limit and tells whether it got there. Frame lengths never add up exactly, hence the
// slack.
bool Spend(float& seconds, float& clock, float limit) {
    constexpr float slack = 1e-4f;
    // With a limit of 1, a clock at 0.95 and 0.2 seconds to spend, 0.05 is used and 0.15 is left.
    // A limit of 0 is reached at once.
    const float spent = std::clamp(limit - clock, 0.0f, seconds);
    seconds -= spent;
    clock += spent;
    return clock >= limit - slack;
}

} // namespace

bool TweenState::Advance(float& seconds, bool backwards) {
    // A leg that was killed or has lost its target counts as finished, so its sequence moves on.
    if (!IsPlaying())
        return true;
    if (!Spend(seconds, waited, delay))
        return false;
    const bool finished = AdvancePasses(seconds, backwards);
    if (finished && IsPlaying())
        onComplete();
    return finished;
}

bool TweenState::AdvancePasses(float& seconds, bool backwards) {
    while (IsPlaying()) {
        const float before = seconds;
        // Every second yoyo pass turns the direction round, whichever way the enclosing sequence
        // is playing.
        const bool passBackwards = backwards != (loop == Tween::Loop::Yoyo && passesDone % 2 == 1);
        if (!(begin ? AdvanceMotion(seconds, passBackwards) : AdvanceLegs(seconds, passBackwards)))
            return false;
        // Forever is -1, which any count exceeds, hence the second test.
        if (++passesDone >= passes && passes != Tween::forever)
            return true;
        RewindPass();
        // Endless passes that take no time get one turn a frame.
        if (passes == Tween::forever && seconds == before)
            return false;
    }
    // Something in the last pass killed the tween or its target. That is not finishing, so
    // onComplete stays silent.
    return false;
}

bool TweenState::AdvanceMotion(float& seconds, bool backwards) {
    // Rewinding a pass keeps this, so every pass runs between the same two values.
    if (!show)
        show = begin();
    const bool finished = Spend(seconds, elapsed, length);
    // Exactly 1 at the end, even if the slack cut it short. A length of 0 finishes at once and so
    // never divides.
    const float t = finished ? 1 : elapsed / length;
    show(std::visit([&](const auto& shape) { return Evaluate(shape, backwards ? 1 - t : t); }, ease));
    return finished;
}

bool TweenState::AdvanceLegs(float& seconds, bool backwards) {
    // Backwards, the first of three legs to play is the one at index 2. A finished leg is not
    // ended here, since another pass may play it again. The tween is checked before each leg
    // because a callback of the previous one may have killed it.
    for (; legsDone < legs.size(); ++legsDone)
        if (!IsPlaying() || !legs[backwards ? legs.size() - 1 - legsDone : legsDone]->Advance(seconds, backwards))
            return false;
    return true;
}

// Legs start over with their delays and passes, but the tween's own are left: its delay is served
// once, and its passes are still being counted.
void TweenState::RewindPass() {
    elapsed = 0;
    legsDone = 0;
    for (const auto& leg : legs) {
        leg->waited = 0;
        leg->passesDone = 0;
        leg->RewindPass();
    }
}

void TweenState::End() {
    // The flag is set before the callbacks run, so one that kills the tween again does not cause a
    // second onEnd.
    if (std::exchange(ended, true))
        return;
    for (const auto& leg : legs)
        leg->End();
    onEnd();
}

Tween::Tween(TweenState& started) : state(&started) {}

Tween Tween::Sequence(const Ref<Object>& owner) {
    TweenState& started = *Running().emplace_back(std::make_unique<TweenState>());
    started.target = owner;
    return Tween(started);
}

Tween Tween::Start(const Ref<Object>& target, float seconds, std::function<Show()> begin) {
    return Sequence(target).With([&](TweenState& motion) {
        motion.length = seconds;
        // Must come before begin is moved away. Delayed and Then drop this result, so that the
        // start value is read when the motion's turn comes.
        motion.show = begin();
        motion.begin = std::move(begin);
    });
}

Tween Tween::With(const std::function<void(TweenState&)>& change) const {
    // The setters all go through here, which is why they do nothing to a tween that has ended.
    if (IsPlaying())
        change(*state);
    return *this;
}

Tween Tween::Move(const Ref<GameObject>& object, Vec2 position, float seconds) {
    return To(object, object->transform.position, position, seconds);
}

Tween Tween::Scale(const Ref<GameObject>& object, Vec2 scale, float seconds) {
    return To(object, object->transform.scale, scale, seconds);
}

Tween Tween::Rotate(const Ref<GameObject>& object, float degrees, float seconds) {
    return To(object, object->transform.rotation, degrees, seconds);
}

Tween Tween::RotateShortestWay(const Ref<GameObject>& object, float degrees, float seconds) {
    return Start(object, seconds, [&rotation = object->transform.rotation, degrees] {
        // From 350 to 10 degrees the remainder of -340 is 20, so the motion starts at -10 and
        // turns 20 degrees forwards. The jump from 350 to -10 is a full turn and cannot be seen.
        const float from = degrees - std::remainder(degrees - rotation, 360.0f);
        return [&rotation, from, degrees](float progress) { rotation = Blend(from, degrees, progress); };
    });
}

Tween Tween::ShakeRotation(const Ref<GameObject>& object, float degrees, float seconds, int swingsPerSecond) {
    // Half a second at 10 swings a second gives 5: four peaks from 0.2 to 0.8, on alternating
    // sides and shrinking with 1 - t, then back to 0. The minimum of 2 leaves one peak, at 0.5.
    const float swings = std::max(2.0f, std::floor(seconds * static_cast<float>(swingsPerSecond)));
    Curve swinging{{{0, 0}}};
    float side = Random::Index(2) == 0 ? 1 : -1;
    for (int swing = 1; swing < static_cast<int>(swings); ++swing, side = -side) {
        const float t = static_cast<float>(swing) / swings;
        swinging.points.emplace_back(t, side * degrees * (1 - t) * Random::Range(0.7f, 1));
    }
    swinging.points.emplace_back(1, 0);
    return Start(object, seconds, [&rotation = object->transform.rotation, swinging] {
        // The time arrives here already eased, so the tween's ease also shifts when the swings
        // come.
        return [&rotation, rest = rotation, swinging](float t) { rotation = rest + Evaluate(swinging, t); };
    });
}

Tween Tween::After(const Ref<Object>& owner, float seconds, Action action) {
    // A sequence without legs completes as soon as its delay has passed.
    return Sequence(owner).Delayed(seconds).OnComplete(owner, std::move(action));
}

Tween Tween::Then(const Tween& leg) const {
    auto& running = Running();
    const auto slot = std::ranges::find(running, leg.state.Get(), &std::unique_ptr<TweenState>::get);
    if (!IsPlaying() || !leg.IsPlaying() || slot == running.end()) {
        // A leg that cannot join is ended, as it would otherwise go on playing by itself.
        leg.Kill();
        return *this;
    }
    if (state->begin)
        throw std::logic_error("only a sequence takes legs");
    leg.state->show = nullptr;
    // Leaves an empty slot behind rather than erasing it, so that a walk through the list keeps
    // its indices.
    state->legs.push_back(std::move(*slot));
    return *this;
}

Tween Tween::ThenWait(float seconds) const {
    // Made inside With, so that an ended sequence does not leave a stray tween running.
    return With([&](TweenState& sequence) { Then(Sequence(sequence.target).Delayed(seconds)); });
}

Tween Tween::ThenCall(Action action) const {
    return With([&](TweenState& sequence) { Then(After(sequence.target, 0, std::move(action))); });
}

Tween Tween::Eased(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    return With([&](TweenState& tween) { tween.ease = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
    return With([&](TweenState& tween) {
        tween.delay = seconds;
        tween.show = nullptr;
    });
}

Tween Tween::Looped(int passes, Loop loop) const {
    return With([&](TweenState& tween) {
        tween.passes = passes;
        tween.loop = loop;
    });
}

Tween Tween::InRealTime(bool realTime) const {
    return With([&](TweenState& tween) { tween.realTime = realTime; });
}

Tween Tween::OnComplete(const Ref<Object>& listener, Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = {listener, std::move(action)}; });
}

Tween Tween::OnEnd(const Ref<Object>& listener, Action action) const {
    return With([&](TweenState& tween) { tween.onEnd = {listener, std::move(action)}; });
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Skip(float seconds) const {
    if (!IsPlaying())
        return;
    bool over = true;
    Guarded(state->target, [&] { over = state->Advance(seconds, false); });
    if (over)
        state->End();
}

void Tween::Kill() const {
    // Does not ask for IsPlaying, so onEnd still comes when the target is already gone.
    if (state)
        state->End();
}

// These two walk by index, as the callbacks lengthen the list; the tweens that they start are left alone.

void Tween::KillAll(const Ref<Object>& target) {
    auto& running = Running();
    // Looks only at the entries of the list; a leg ends along with its sequence.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (running[i] && running[i]->target == target)
            running[i]->End();
}

void Tween::AdvanceAll() {
    auto& running = Running();
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // This pointer stays good when callbacks make the list grow, because the list holds only
        // pointers to the states.
        TweenState* const tween = running[i].get();
        if (!tween)
            continue;
        // The setting is read only here, so a leg runs on the clock of its sequence.
        float seconds = tween->realTime ? Time::RealDelta() : Time::Delta();
        // One that throws is over, too.
        bool over = true;
        Guarded(tween->target, [&] { over = tween->Advance(seconds, false); });
        if (over)
            tween->End();
    }
    std::erase_if(running, [](const auto& tween) { return !tween || tween->ended; });
}

std::size_t Tween::LiveCount() {
    // A sequence counts as one, however many legs it has.
    return std::ranges::count_if(Running(), [](const auto& tween) { return tween && tween->IsPlaying(); });
}
