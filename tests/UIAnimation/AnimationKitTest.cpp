/*
 * Plays the animations of the AnimationKit scene, and of templates written in the tests, on a
 * virtual clock of 60 frames a second, and compares what the objects show at chosen moments. Tiles
 * are buttons that animate a child called Subject, and the probes read one number from such an
 * object. Panels and controllers are driven through the same calls that content uses. Time moves
 * only in Wait and Frames, so calls between them fall into the same frame.
 */
#include <set>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiRaycast.h"
#include "Support/Stage.h"
#include "UIAnimation/UIAButton.h"
#include "UIAnimation/UIAController.h"
#include "UIAnimation/UIAPanel.h"

namespace {

using namespace UIAnimation;

using Probe = float (*)(const GameObject&);
// Without captures these lambdas turn into plain function pointers, which lets a table row name
// its probe. They do not check for the component, so the object must have it.
const Probe alpha = [](const GameObject& it) { return it.Peek<CanvasGroup>()->alpha; };
const Probe imageAlpha = [](const GameObject& it) { return it.Peek<Image>()->color.a; };
const Probe red = [](const GameObject& it) { return it.Peek<Image>()->color.r; };
const Probe fill = [](const GameObject& it) { return it.Peek<Image>()->fillAmount; };
const Probe isGift = [](const GameObject& it) -> float { return it.Peek<Image>()->sprite->name == "icons/Gift"; };
const Probe active = [](const GameObject& it) -> float { return it.IsActive(); };
const Probe angle = [](const GameObject& it) { return it.transform.rotation; };
const Probe scale = [](const GameObject& it) { return it.transform.scale.x; };
const Probe height = [](const GameObject& it) { return it.transform.position.y; };
const Probe emits = [](const GameObject& it) -> float { return it.Peek<ParticleSystem>()->IsPlaying(); };

struct AnimationKitTest : Stage {
    AnimationKitTest() {
        content.AddFolder(AssetFolder() / "content");
        content.AddFolder(AssetFolder() / "test-content");
        runtime->Open("AnimationKit");
        Frames();
    }

    // Errors that the engine catches do not reach the test by themselves; here they fail it after
    // its own checks.
    void TearDown() override { EXPECT_EQ(Service<CaughtErrors>().last, ""); }

    static Ref<UIAButton> Tile(const std::string& name) { return Scene::FindNamed(name)->GetComponent<UIAButton>(); }
    static GameObject& Subject(const std::string& tile) { return *Scene::FindNamed(tile)->Child("Subject"); }
};

TEST_F(AnimationKitTest, EveryKindAndModePlaysAndStops) {
    struct Case {
        std::string tile;
        Probe probe;
        // Before Play, 0.25, 0.75, 1.25 and 1.75 s after it, and 1.1 s after Stop.
        std::array<float, 6> values;
    };
    // Most rows can be worked out by hand. GroupFadeIn is 0.2 + 0.8t, so 0.4 at 0.25 s and 0.8 at
    // 0.75 s; GroupFadeOut is 1 - t², so 0.9375 and 0.4375. MovePingPong climbs from 20 to 60 in a
    // second and turns, so it passes 50 at both 0.75 and 1.25 s. The last column is not always the
    // first: ScaleTarget begins at 0.4 but comes to rest at 1, and Hide stays off.
    const Case cases[]{
        {"GroupFadeIn", alpha, {0.2, 0.4, 0.8, 1, 1, 1}},
        {"GroupFadeOut", alpha, {1, 0.9375, 0.4375, 0, 0, 1}},
        {"GroupBlink", alpha, {1, 0.75, 0.5, 0.75, 0.5, 1}},
        {"GroupPulse", alpha, {1, 0.75, 0.5, 0.5, 0.75, 1}},
        {"ColorFadeIn", imageAlpha, {0.8, 0.2, 0.6, 0.8, 0.8, 0.8}},
        {"ColorFadeOut", imageAlpha, {1, 0.75, 0.25, 0, 0, 1}},
        {"ColorBlink", red, {1, 0.75, 0.5, 0.75, 0.5, 1}},
        {"ColorPulse", red, {1, 0.75, 0.5, 0.5, 0.75, 1}},
        {"ColorChange", red, {1, 0.5, 0, 0, 0, 1}},
        {"ColorRandom", red, {1, 0.85, 0.55, 0.4, 0.4, 1}},
        {"ColorPingPong", red, {1, 0.5, 0.5, 1, 1, 1}},
        {"FillNormal", fill, {0.2, 0.4, 0.8, 0.2, 0.2, 0.2}},
        {"FillPingPong", fill, {0, 0.5, 0.5, 0, 0, 0}},
        {"FillStep", fill, {0, 0.25, 0.5, 0.75, 1, 0}},
        {"SpriteSwap", isGift, {0, 1, 1, 1, 1, 0}},
        {"SpriteLoop", isGift, {0, 0, 1, 0, 1, 0}},
        {"Hide", active, {1, 1, 0, 0, 0, 0}},
        {"Show", active, {0, 0, 1, 1, 1, 1}},
        {"RotateNormal", angle, {0, 90, 270, 270, 90, 0}},
        {"RotateSideToSide", angle, {0, -7.5, 0, 11.25, 3.75, 0}},
        {"RotateClockwise", angle, {0, -90, -270, -90, -270, 0}},
        {"ScalePingPong", scale, {1, 1.1, 1.3, 1.3, 1.1, 1}},
        {"ScaleTarget", scale, {0.4, 0.6, 1, 1.2, 1.2, 1}},
        {"ScaleAdvanced", scale, {1, 1.2, 1, 0.6, 0.6, 1}},
        {"MovePingPong", height, {20, 30, 50, 50, 30, 20}},
        {"MoveTarget", height, {-20, -5, 25, 40, 40, 20}},
        {"Trigger", height, {20, 35, 35, 20, 20, 20}},
        {"Bool", height, {20, 50, 50, 50, 50, 20}},
        {"Particles", emits, {0, 1, 1, 1, 1, 0}},
    };
    // Moves the clock once and then reads all tiles in the same frame. The waits add up: 0.25 s
    // and then 0.5 s three times give the moments of columns 1 to 4.
    const auto expectAfter = [&](double seconds, int column) {
        Wait(seconds);
        for (const auto& [tile, probe, values] : cases)
            EXPECT_NEAR(probe(Subject(tile)), values[column], 0.01) << tile << ", column " << column;
    };

    expectAfter(0, 0);
    for (const Case& each : cases)
        Tile(each.tile)->Play();
    for (int column = 1; column <= 4; ++column)
        expectAfter(column == 1 ? 0.25 : 0.5, column);
    for (const Case& each : cases)
        Tile(each.tile)->Stop();
    expectAfter(1.1, 5);
    // Looping animations would run on for good, so a count of zero shows that Stop ended them too.
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(AnimationKitTest, AShakeSwingsBothWaysAndEndsUprightEvenWhenRestarted) {
    Tile("RotateShake")->Play();
    Wait(0.1);
    const float firstSwing = angle(Subject("RotateShake"));
    Wait(0.1);
    // The product is negative when the two angles lie on opposite sides, and below -100 when the
    // swings are also wide: 20 and -10 give -200.
    EXPECT_LT(firstSwing * angle(Subject("RotateShake")), -100);
    // Restarted while tilted. Had the shake taken that tilt for its resting angle, it would not
    // end at exactly 0.
    Tile("RotateShake")->Play();
    Wait(1);
    EXPECT_EQ(angle(Subject("RotateShake")), 0);
}

TEST_F(AnimationKitTest, PlayingTwiceOrInitialisingAgainLeavesNothingBehind) {
    Tile("GroupBlink")->Play();
    // The single Stop below has to end what both calls started.
    Tile("GroupBlink")->Play();
    Tile("GroupBlink")->Stop();
    Tile("RotateSideToSide")->Play();
    Tile("RotateSideToSide")->Initialize();
    Wait(2.1);
    EXPECT_EQ(Tween::LiveCount(), 0);
    EXPECT_EQ(angle(Subject("RotateSideToSide")), 0);

    const auto button = Tile("NextEffect");
    // No frame passes between these events, so the animations of press, release and enter meet.
    // The button must settle in its pressed look, at scale 0.92, whatever came before or after the
    // second press.
    button->OnPointerDown({});
    button->OnPointerUp({});
    button->OnPointerDown({});
    button->OnPointerEnter({});
    Wait(1);
    EXPECT_EQ(scale(button->Owner()), 0.92f);
    EXPECT_LT(button->GetComponent<Image>()->color.b, 0.5);
}

TEST_F(AnimationKitTest, TheFirstSettingPlaysThoughAllAreBoundAndEachPlayDrawsAnew) {
    const auto object = Spawn(R"(
TwoSettings:
  Image:
  UIAPanel:
    animationSettings:
      - _interactiveData: Open
        _animationObjectData:
          - objectList: {rectTransform: self, image: self}
            animationList:
              uIARectTransform:
                type: UIATranslate
                CurrentMode: TargetPosition
                Randomize: true
                minEndValue: 10
                maxEndValue: 20
                minDuration: 0.2
                maxDuration: 0.4
      - _interactiveData: Open
        _animationObjectData: [{objectList: {image: self}, animationList: {uIAImage: KitDemoColorFadeIn}}]
)");
    Wait(0.1);
    std::set<float> ends;
    for (int i = 0; i < 3; ++i) {
        object->GetComponent<UIAPanel>()->Open();
        Wait(0.1);
        const float early = height(*object);
        Wait(0.3);
        // The shortest duration is 0.2 s, so at 0.1 s the move is at most half done: 10 of 20,
        // just below the 10.2 allowed. This also shows that each play starts again from 0 and not
        // from the last end.
        EXPECT_LT(early, height(*object) * 0.51);
        EXPECT_NEAR(height(*object), 15, 5);
        // 0.8 is the resting alpha in the ColorFadeIn row above, where a running fade passes
        // through 0.2 and 0.6. The second setting is thus bound but not playing.
        EXPECT_EQ(imageAlpha(*object), 0.8f);
        ends.insert(height(*object));
    }
    // A set drops duplicates, so three entries mean three different draws.
    EXPECT_EQ(ends.size(), 3);
    EXPECT_THROW(Spawn("Hovering: {UIAPanel: {animationSettings: {Hover: {self: UIA_Punch}}}}"), ContentError);
}

TEST_F(AnimationKitTest, APanelDrawsItsRandomValuesAndIgnoresAnOpenThatComesTooSoon) {
    const auto object = Spawn(R"(
Lottery:
  Image:
  CanvasGroup:
  UIAPanel:
    InteractiveDelay: 1
    animationSettings:
      Open:
        self:
          - {type: UIACanvasGroup, Randomize: true, maxDuration: 0.1, minEndValue: 0.3, maxEndValue: 0.4}
          - {type: UIAFillAmount, Randomize: true, maxDuration: 0.1, minStartValue: 0.6, maxStartValue: 0.7}
          - {type: UIAColor, CurrentMode: RandomColor, ManualRandomColour: true, duration: 0.1}
)");
    const auto redAfterOpening = [&](double seconds) {
        object->GetComponent<UIAPanel>()->Open();
        Wait(seconds);
        return red(*object);
    };
    Wait(1.1);
    const float first = redAfterOpening(0.5);
    EXPECT_NEAR(alpha(*object), 0.35, 0.05);
    EXPECT_NEAR(fill(*object), 0.65, 0.05);
    EXPECT_EQ(imageAlpha(*object), 1);
    // This open comes 0.5 s after the first, inside the delay of 1 s, and changes nothing. The
    // next comes 1.1 s after the first and counts, which also shows that an ignored open does not
    // start the delay anew.
    EXPECT_EQ(redAfterOpening(0.6), first);
    EXPECT_NE(redAfterOpening(0.2), first);
}

TEST_F(AnimationKitTest, TheControllerOpensInTurnLoopsAndClosesTogether) {
    const auto controller = Scene::Find<UIAController>();
    // Draws one sign for each panel, # for an active one with full alpha. Reading puts the alpha
    // of an active panel back to 0, so a # means that the panel was opened since the last look.
    // Inactive panels are left as they are.
    const auto shown = [&](double afterSeconds) {
        Wait(afterSeconds);
        std::string panels;
        for (const auto& panel : controller->Owner().Children())
            panels += panel->IsActive() && std::exchange(panel->Peek<CanvasGroup>()->alpha, 0) == 1 ? '#' : '.';
        return panels;
    };
    controller->loop = true;
    EXPECT_EQ(shown(0.3), "#..");
    for (const char* expected : {".#.", "..#", "#.."})
        EXPECT_EQ(shown(0.5), expected);
    // Second would be next in turn; OpenAll begins again with the first panel.
    controller->OpenAll();
    EXPECT_EQ(shown(0.45), "#..");

    controller->SetEnabled(false);
    Wait(2);
    EXPECT_EQ(Scene::FindAll<UIAPanel>().size(), 0);
    EXPECT_EQ(alpha(*controller->Owner().Child("Second")), 0);
}

TEST_F(AnimationKitTest, AHidingPanelLetsTouchesThroughUntilItsCloseEndsAndComesBackWholeFromWhereItWas) {
    const auto object = Spawn(R"(
Closing:
  Canvas:
  Image:
  UIAPanel:
    animationSettings:
      Open: {Frame: UIA_SlideUp}
      Close: {Frame: UIA_SlideDown}
  children:
    Frame: {anchor: fill, Image: , children: {Button: {size: 200, Image: }}}
)");
    // As content does when a panel is switched on.
    const auto open = [](GameObject& holder) {
        // Asked before Show, which switches the holder on.
        const bool wasOff = !holder.IsActive();
        Show(holder);
        if (wasOff)
            for (const auto& panel : holder.GetComponentsInChildren<UIAPanel>()) {
                panel->Initialize();
                panel->Open();
            }
    };
    open(*object);
    Wait(0.4);
    GameObject& frame = *object->Child("Frame");
    const auto panel = object->GetComponent<UIAPanel>();
    // The kit's own scene is open as well, so hits outside the object are not counted.
    const auto touched = [&] {
        return std::ranges::any_of(RaycastUi(Vec2(540, 960)),
                                   [&](const auto& hit) { return hit->Owner().IsWithin(*object); });
    };
    ASSERT_TRUE(touched());
    ASSERT_EQ(height(frame), 0);

    panel->Hide();
    EXPECT_TRUE(panel->IsHiding());
    // Counts as closed from the moment of Hide, although the object stays active until the slide
    // has ended.
    EXPECT_FALSE(IsOpen(*object));
    Frames();
    EXPECT_TRUE(frame.IsActiveInHierarchy());
    EXPECT_FALSE(touched());
    Wait(0.22);
    EXPECT_FALSE(object->IsActive());
    EXPECT_FALSE(panel->IsHiding());

    // Shown again on the way out, at any point of it, it goes back up from there and stays.
    for (const double delay : {0.0, 0.03, 0.1, 0.18}) {
        SCOPED_TRACE(delay);
        open(*object);
        Wait(0.4);
        ASSERT_EQ(height(frame), 0);
        Hide(*object);
        Wait(delay);
        const float reached = height(frame);
        // Each delay is shorter than the 0.22 s after which a close has ended, so Show meets a
        // panel still on its way. It must go on from the height reached, without a jump, and the
        // broken-off close must not switch it off later.
        Show(*object);
        EXPECT_TRUE(IsOpen(*object));
        EXPECT_NEAR(height(frame), reached, 60);
        Frames();
        EXPECT_GE(height(frame), reached);
        Wait(0.4);
        EXPECT_TRUE(object->IsActive());
        EXPECT_EQ(height(frame), 0);
        EXPECT_TRUE(touched());
        Hide(*object);
        Wait(0.22);
        EXPECT_FALSE(object->IsActive());
    }

    // What holds panels hides with them; switched off, it is off at once.
    const auto holder = Spawn("Holder: {UIAPanel: , children: {Panel: {extends: Closing}}}");
    GameObject& inner = *holder->Child("Panel/Frame");
    Wait(0.4);
    Hide(*holder);
    Wait(0.1);
    // The holder's own panel has no animation, so it is the inner panel's close that keeps
    // everything active.
    EXPECT_TRUE(inner.IsActiveInHierarchy());
    EXPECT_LT(height(inner), -10);
    holder->SetActive(false);
    EXPECT_FALSE(inner.IsActiveInHierarchy());
    // The slide was cut off halfway, yet the frame must come back to 0 and not to the height where
    // it stopped.
    open(*holder);
    Wait(0.4);
    EXPECT_EQ(height(inner), 0);
    Hide(*holder);
    Wait(0.1);
    Show(*holder);
    Wait(0.4);
    EXPECT_TRUE(holder->IsActive());
    EXPECT_EQ(height(inner), 0);

    // Without a Close nothing lingers.
    panel->animationSettings.pop_back();
    panel->Initialize();
    Hide(*object);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(AnimationKitTest, ACloseThatHidesItsPanelIsPlayedOnce) {
    const auto controller = Scene::Find<UIAController>();
    Wait(2);
    GameObject& first = *controller->Owner().Child("First");
    controller->CloseAll();
    // Long enough for one close. The panel must be off by now, with its alpha at the 0 that a
    // finished close leaves.
    Wait(0.22);
    EXPECT_FALSE(first.IsActiveInHierarchy());
    EXPECT_EQ(alpha(first), 0);
}

TEST_F(AnimationKitTest, ALoopingControllerWithoutPanelsEndsAfterOnePass) {
    const auto object = Spawn(R"(
NoPanels:
  UIAController: {uiComponents: [none], loop: true, executionMode: OnEnable, OnAllAnimationsPlayedEvent: [Done.SetActive: true]}
  children: {Done: {active: false}}
)");
    // No frame has run since Spawn, so the event has already fired while the object was being
    // switched on. With Done off again, another pass of the loop would switch it back on within
    // the second.
    EXPECT_TRUE(object->Child("Done")->IsActive());
    object->Child("Done")->SetActive(false);
    Wait(1);
    EXPECT_FALSE(object->Child("Done")->IsActive());
}

} // namespace
