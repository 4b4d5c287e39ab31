/*
 * Runs one small state machine on a card with two children, moves time with Wait and compares the
 * poses with values worked out from the card's keys. The last test feeds broken machines to the
 * loader and checks the messages.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"
#include "Support/Stage.h"

namespace {

// In a track's name * multiplies the object's own value and + adds to it, so Spawn takes the scale
// from 0 to 2 and Ready lifts y from 100 to 110. Collect's fade has no key at 0 and starts from
// the alpha that the icon has.
constexpr const char* card = R"(
Card:
  position: [0, 100]
  scale: 2
  Animator:
    machine:
      bools: [Ready]
      triggers: [Collect]
      states:
        Spawn: {next: Idle, ease: Linear, tracks: {scale *: {0: 0, 1: 1}}}
        Idle:
        Ready:
          loop: true
          tracks:
            position.y +: {0: 0, 1 Linear: 10}
            Icon.sprite: {0: icons/Star, 0.4: icons/Gift}
            Glow.active: true
        Collect:
          tracks: {Icon.Image.color.a: {1 Linear: 0}}
          events: {1: [self.SetActive: false, Glow.Destroy]}
      transitions:
        - {to: Collect, when: Collect}
        - {from: Idle, to: Ready, when: Ready}
        - {from: Ready, to: Idle, when: not Ready, exitTime: 1}
  children:
    Icon: {Image: {color: [1, 1, 1, 0.8]}}
    Glow: {active: false}
)";

struct AnimatorTest : Stage {
    void TearDown() override { EXPECT_EQ(Service<CaughtErrors>().last, ""); }

    Ref<GameObject> object = Spawn(card);
    Ref<Animator> animator = object->GetComponent<Animator>();
    Ref<Image> icon = object->GetComponentInChildren<Image>();
};

TEST_F(AnimatorTest, PosesAtOnceAndFollowsItsTransitions) {
    EXPECT_EQ(object->transform.scale, Vec2(0));
    // The way to Ready leads from Idle, so it waits until Spawn has ended at 1 second.
    animator->SetBool("Ready", true);
    Wait(0.5);
    EXPECT_NEAR(object->transform.scale.x, 1, 0.01);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 0.01);
    // After this, Ready is at about 0.5, past the key at 0.4, and the scale is back to its own 2.
    Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Ready");
    EXPECT_EQ(object->transform.scale, Vec2(2));
    EXPECT_EQ(icon->sprite->name, "icons/Gift");
    EXPECT_TRUE(object->Child("Glow")->IsActive());

    // Ready is halfway through a round and exitTime holds it to the round's end: still there at
    // 0.9, gone at 1.1.
    animator->SetBool("Ready", false);
    Wait(0.4);
    EXPECT_EQ(animator->CurrentState(), "Ready");
    Wait(0.2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(object->transform.position.y, 100);
    EXPECT_FALSE(icon->sprite);
    EXPECT_FALSE(object->Child("Glow")->IsActive());
}

TEST_F(AnimatorTest, OffsetsFollowWhereCodePutsTheObjectAndNeverDrift) {
    animator->Play("Ready");
    // Without this the transition to Idle would be taken at the end of the first round.
    animator->SetBool("Ready", true);
    Wait(0.25);
    // The offset is 2.5 here, yet 500 becomes the new base: 10.5 rounds in, the offset is 5 and y
    // is 505.
    object->transform.position.y = 500;
    Wait(10.25);
    EXPECT_NEAR(object->transform.position.y, 505, 0.01);
    EXPECT_NEAR(animator->NormalizedTime(), 10.5, 0.01);
}

TEST_F(AnimatorTest, ATriggerWakesItOnceAndAnEventMaySwitchItOff) {
    Wait(2);
    animator->SetTrigger("Collect");
    Wait(0.5);
    EXPECT_NEAR(icon->color.a, 0.4, 0.01);
    Wait(0.6);
    EXPECT_FALSE(object->IsActive());

    object->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Spawn");
    EXPECT_EQ(icon->color.a, 0.8f);
    // Collect destroyed Glow, so Ready's track for it has lost its object; TearDown checks that
    // this raises no error.
    animator->Play("Ready");
    Wait(0.1);
}

TEST_F(AnimatorTest, CopiesOfATemplateStartFromTheirOwnValuesAndCallTheirOwnEvents) {
    const Ref<GameObject> other = Instantiate(Assets().FindTemplate("Card"));
    const Ref<Image> otherIcon = other->GetComponentInChildren<Image>();
    // Each fade starts from its own alpha: halfway, 0.8 gives 0.4 and 0.2 gives 0.1.
    otherIcon->color.a = 0.2f;
    Wait(2);
    animator->SetTrigger("Collect");
    other->GetComponent<Animator>()->SetTrigger("Collect");
    Wait(0.5);
    EXPECT_NEAR(icon->color.a, 0.4, 0.01);
    EXPECT_NEAR(otherIcon->color.a, 0.1, 0.01);
    Wait(0.6);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(other->IsActive());
    EXPECT_FALSE(object->Child("Glow") || other->Child("Glow"));
    EXPECT_TRUE(Assets().FindTemplate("Card")->Child("Glow"));
}

TEST_F(AnimatorTest, KeepsAStatePlayedBeforeItIsEnabledAndCanIgnoreTheTimeScale) {
    object->SetActive(false);
    // Outlasts the enabling, which would otherwise begin with Spawn. At 0.5 the offset is 5, and
    // with the time scale at 0 it stays so; in real time 0.2 seconds more make it 7.
    animator->PlayFrom("Ready", 0.5f);
    object->SetActive(true);
    Time::SetScale(0);
    Wait(0.2);
    EXPECT_FLOAT_EQ(object->transform.position.y, 105);
    animator->realTime = true;
    Wait(0.2);
    EXPECT_NEAR(object->transform.position.y, 107, 0.01);
    EXPECT_THROW(animator->Play("Missing"), std::invalid_argument);
    EXPECT_THROW(animator->SetTrigger("Missing"), std::invalid_argument);
}

TEST_F(AnimatorTest, BrokenContentIsReportedWithItsLine) {
    const std::pair<std::string, std::string> cases[]{
        {"states: {A: {tracks: {Nobody.scale: 1}}}", "no object 'Nobody'"},
        {"states: {A: {tracks: {glow: 1}}}", "no field 'glow'"},
        {"states: {A: {tracks: {tag: x}}}", "can be animated"},
        {"states: {A: {tracks: {scale.a: 1}}}", "no such channel"},
        {"states: {A: {tracks: {active +: true}}}", "only numbers"},
        {"states: {A: {tracks: {scale: {1: 0, 0.5: 1}}}}", "must rise"},
        {"states: {A: {tracks: {scale: {1 Wobbly: 0}}}}", "'Wobbly'"},
        {"states: {A: {events: {1: [self.Vanish]}}}", "no operation 'self.Vanish'"},
        {"states: {A: {loop: true}}", "needs a length"},
        {"states: {A: {next: B}}", "no state 'B'"},
        {"states: {A: }, transitions: [{to: A, when: Go}]", "'Go'"},
    };
    for (int number = 0; const auto& [machine, problem] : cases) {
        try {
            // Doubled braces come out as single ones. The machine lands on the third line, which
            // the message must name.
            Spawn(fmt::format("Broken{}:\n  Animator:\n    machine: {{{}}}", ++number, machine));
            ADD_FAILURE() << machine;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("test.yaml:3") && message.find(problem) != message.npos) << message;
        }
    }
}

} // namespace
