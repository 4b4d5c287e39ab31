/*
 * Checks when tweens start, land, loop and die, and which callbacks they make on the way.
 * Callbacks leave letters in notes, so that one string shows which came and in what order.
 */
#include "Engine/Animation/Tween.h"

#include "Engine/Core/Time.h"
#include "Support/Stage.h"

namespace {

struct TweenTest : Stage {
    Tween::Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    Tween TurnTo(float degrees, float seconds) { return Tween::Rotate(object, degrees, seconds).Eased(Ease::Linear); }
    float AngleAfter(double seconds) {
        Wait(seconds);
        return std::round(object->transform.rotation * 10) / 10;
    }

    Ref<GameObject> object = Spawn("Thing:");
    Ref<GameObject> listener = Spawn("Listener:");
    std::string notes;
};

TEST_F(TweenTest, BeginsAfterItsDelayFromTheValueThenAndLandsExactly) {
    const Tween tween = TurnTo(0.3f, 1).Delayed(0.5f).OnComplete(listener, Note('c')).OnEnd(listener, Note('e'));
    // Set after the tween was made but before its delay ends, so it starts from 100.3 and is
    // halfway at 50.3.
    object->transform.rotation = 100.3f;
    EXPECT_EQ(AngleAfter(1), 50.3f);
    Wait(0.5);
    EXPECT_EQ(object->transform.rotation, 0.3f);
    EXPECT_FALSE(tween.IsPlaying());
    // Killing a finished tween must not call OnEnd again.
    tween.Kill();
    EXPECT_EQ(notes, "ce");
}

TEST_F(TweenTest, ASequencePlaysItsLegsBackwardsOnTheWayBack) {
    Tween::Sequence(listener)
        .Then(TurnTo(10, 1))
        .ThenCall(Note('a'))
        .ThenWait(1)
        .ThenCall(Note('b'))
        .Then(TurnTo(50, 1))
        .Looped(2, Tween::Loop::Yoyo);
    EXPECT_EQ(Tween::LiveCount(), 1);
    EXPECT_EQ(AngleAfter(0.5), 5);
    // One pass takes 3 seconds; from 1.5 seconds on, the samples see the wait, the turn to 50,
    // then the same backwards.
    for (const float angle : {10, 30, 30, 10, 5, 0})
        EXPECT_EQ(AngleAfter(1), angle);
    EXPECT_EQ(notes, "abba");
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTheGameStandsStill) {
    Time::SetScale(0);
    TurnTo(10, 1);
    Tween::After(object, 0.2f, Note('r')).InRealTime();
    Tween::Sequence(object).Looped(Tween::forever);
    EXPECT_EQ(AngleAfter(0.2), 0);
    EXPECT_EQ(notes, "r");
}

TEST_F(TweenTest, DiesWithItsTargetAndACallbackWithItsListener) {
    TurnTo(10, 1).OnComplete(listener, Note('c')).OnEnd(listener, Note('e'));
    // With its target gone the turn is passed over instead of taking 9 seconds, so the s still
    // comes.
    Tween::Sequence(listener).ThenWait(0.5f).Then(TurnTo(10, 9)).ThenCall(Note('s'));
    Tween::Move(listener, {1, 1}, 0.5f).OnComplete(object, Note('x'));
    object->Destroy();
    Wait(1);
    EXPECT_EQ(notes, "es");
    EXPECT_EQ(Service<CaughtErrors>().count, 0);
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    // Kills its own sequence too, so the turn to 90 is not reached. The scaling's OnEnd starts a
    // new tween during the kill, and that one lives.
    Tween::Sequence(object).Then(TurnTo(10, 0.5f)).ThenCall([&] { Tween::KillAll(object); }).Then(TurnTo(90, 0));
    Tween::Scale(object, Vec2(3), 9).OnEnd(listener, [&] { Tween::After(object, 0, Note('n')); });
    // A tween whose setter throws is dropped, or each later frame would count another error.
    Tween::Between(listener, 0.0f, 1, 9, [](float) { throw std::runtime_error("once"); });
    EXPECT_EQ(AngleAfter(1), 10);
    EXPECT_EQ(notes, "n");
    EXPECT_EQ(Service<CaughtErrors>().count, 1);
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, TurnsTheShortestWay) {
    // From 0 the short way is -20, and half of it, -10, reads as 350.
    Tween::RotateShortestWay(object, 340, 1).Eased(Ease::Linear);
    EXPECT_EQ(AngleAfter(0.5), 350);
}

} // namespace
