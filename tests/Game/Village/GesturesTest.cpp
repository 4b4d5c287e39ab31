/*
 * Feeds touches, drags and pinches to the running village and checks what they do to the camera,
 * the selection and the panels. The fixture opens the village before each test and adds two-finger
 * gestures to the single-finger ones of the game driver. Most checks compare the world point under
 * a screen position before and after a gesture, which tests pan and zoom together. Waits separate
 * a gesture from its after-effects, such as gliding or the camera's move to a base. The last test
 * does the same for a different scene and camera.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Input/InputQueue.h"
#include "VillageTest.h"

namespace {

constexpr Vec2 middle{540, 960};

class Gestures : public VillageTest {
protected:
    void SetUp() override { Open(); }

    void Wheel(Vec2 cursor, float spread) {
        Service<InputQueue>().Pinch(cursor, spread);
        // Gives the queued pinch a frame to appear as touches. Without it the wait below could
        // find the list still empty and return at once.
        game.Frames(1);
        game.WaitFor([] { return Input::Touches().empty(); });
    }
    // Two fingers come down in turn around a centre, part by that many pixels while the centre moves, and rest.
    void HoldTwoFingers(Vec2 center, float spread, Vec2 move) {
        constexpr int steps = 20;
        const auto place = [&](int finger, float progress) {
            // The fingers start 60 pixels either side of the centre and share the spread: with
            // 100, each goes 50 further out, and their distance grows from 120 to 220.
            return center + move * progress + Vec2(finger == 0 ? -1 : 1, 0) * (60 + spread * progress / 2);
        };
        for (const int finger : {0, 1}) {
            Service<InputQueue>().Press(finger, place(finger, 0));
            game.Frames(2);
        }
        // The frame advances in the step clause, after both fingers have moved, so the game sees
        // them move together. Step 0 is left out because the fingers were pressed there.
        for (int step = 1; step <= steps; ++step, game.Frames(1))
            for (const int finger : {0, 1})
                Service<InputQueue>().Move(finger, place(finger, static_cast<float>(step) / steps));
        // Longer than the 0.6 that opens the decorations elsewhere, so a hold wrongly recognised
        // under two fingers would show.
        game.Wait(0.7);
    }
    void LiftFingersInTurn() {
        // The list of touches changes only as frames pass, so the frames after each release are
        // what lets the loop end.
        for (; !Input::Touches().empty(); game.Frames(3))
            Service<InputQueue>().Release(Input::Touches().back().id, Input::Touches().back().position);
    }

    static Vec2 Under(Vec2 screenPoint) { return Camera::Main()->ScreenToWorldPoint(screenPoint); }
    static float Size() { return Camera::Main()->orthographicSize; }
    // The camera has brought the base's name in the middle across, at the height that leaves it clear of the panels.
    static bool HasBroughtTheNameOf(const std::string& base) {
        const Vec2 name = OnScreen(Base(base)->Owner().Child("NameLabel")->WorldPosition());
        // The target height is 0.6 * 1920 = 1152 pixels, with less than one pixel of tolerance on
        // either axis.
        return std::abs(name.x - middle.x) < 1 && std::abs(name.y - 0.6f * 1920) < 1;
    }
};

TEST_F(Gestures, TheGroundFollowsTheFingerAtEveryZoom) {
    // The spreads add up on one camera: it starts at size 11, 2000 takes it to the limit of 6, and
    // -900 brings it back out to about 15.
    for (const float spread : {0.0f, 2000.0f, -900.0f}) {
        Wheel(middle, spread);
        game.Press(middle);
        // A first move of 20 pixels starts the pan, and the held point is read after that, so the
        // distance used up in telling a pan from a tap does not count.
        game.MoveTo(middle + Vec2(20, 0));
        game.Wait(0.5);
        const Vec2 held = Under(middle + Vec2(20, 0));
        game.MoveTo(middle + Vec2(-100, 60));
        game.Wait(0.5);
        game.Release();
        game.Wait(0.5);
        EXPECT_NEAR(glm::distance(Under(middle + Vec2(-100, 60)), held), 0, 0.01) << Size();
    }
}

TEST_F(Gestures, AFlingGlidesOnAndStopsAtTheEdgeOfTheMap) {
    game.Drag({middle, middle + Vec2(0, 200)});
    // Read straight after the release, so that what follows is the glide alone.
    const float atRelease = CameraAt().y;
    game.Wait(3);
    EXPECT_LT(CameraAt().y, atRelease - 2);

    for (int fling = 0; fling < 4; ++fling)
        game.Drag({middle, middle + Vec2(500, 500)});
    game.Wait(3);
    // Dragging up and to the right sends the camera down and to the left, until the screen's lower
    // left corner rests on the corner of the map.
    EXPECT_NEAR(glm::distance(Under({0, 0}), Vec2(-15, -27.5)), 0, 0.01);
}

TEST_F(Gestures, TheWheelZoomsAroundTheCursorWithinLimits) {
    const Vec2 cursor{800, 1400};
    const Vec2 spot = Under(cursor);
    Wheel(cursor, 300);
    // A spread of 100 pixels changes the size by 1, so 300 takes it from 11 to 8. At that rate
    // 3000 would overshoot either end, which is how the limits of 6 and 16 are reached below.
    EXPECT_NEAR(Size(), 8, 0.01);
    EXPECT_NEAR(glm::distance(Under(cursor), spot), 0, 0.01);
    Wheel(cursor, 3000);
    EXPECT_EQ(Size(), 6);
    Wheel(cursor, -3000);
    EXPECT_EQ(Size(), 16);
    // Zooming out around a cursor near the top would show ground beyond the map, so the edge takes
    // precedence over the fixed point.
    EXPECT_LE(Under({1080, 1920}).y, 20.001);
}

TEST_F(Gestures, TwoFingersZoomAndPanAndSelectNothing) {
    const Vec2 mosque = OnScreen("Mosque");
    const Vec2 spot = Under(mosque);
    HoldTwoFingers(mosque, 100, {});
    LiftFingersInTurn();
    // Also checked after the fingers have gone one by one, since the finger left over for a moment
    // must not start a pan.
    EXPECT_NEAR(Size(), 10, 0.01);
    EXPECT_NEAR(glm::distance(Under(mosque), spot), 0, 0.01);

    const Vec2 move(100, -200);
    HoldTwoFingers(mosque, 0, move);
    EXPECT_NEAR(Size(), 10, 0.01);
    EXPECT_NEAR(glm::distance(Under(mosque + move), spot), 0, 0.01);
    LiftFingersInTurn();
    EXPECT_EQ(Shared<SoCommand_BaseSelected>()->BaseSelectionNumber, 0);
    EXPECT_FALSE(IsOn("Interface/Decorations"));

    // A plain tap still has to work, so the gesture may not leave selection blocked.
    game.Tap(OnScreen("Mosque"));
    EXPECT_EQ(Selected(), "Mosque");
}

TEST_F(Gestures, APressOnTheGroundClosesThePanelsOnlyIfItEndsOverTheInterface) {
    const Vec2 ground{540, 300};
    // With the camera held still, the drag below cannot close the alert by panning.
    Shared<SoCommand_Player>()->StopCameraMove();
    Shared<SoCommand_UiPanels>()->Open_AlertNotEnoughResource();
    game.Tap(ground);
    EXPECT_TRUE(IsOn("NotEnough"));
    game.Drag({ground, {540, 100}});
    EXPECT_FALSE(IsOn("NotEnough"));
}

TEST_F(Gestures, ATapSelectsAndAPanDeselectsWithoutSelecting) {
    const Vec2 mosque = OnScreen("Mosque");
    // A slip of 14 pixels still counts as a tap; the 30 pixels used further down make a pan.
    game.Drag({mosque, mosque + Vec2(14, 0)});
    EXPECT_EQ(Selected(), "Mosque");
    EXPECT_TRUE(IsOn("Mosque_1/NameLabel"));
    game.Wait(1.1);
    EXPECT_TRUE(HasBroughtTheNameOf("Mosque"));

    game.Press(OnScreen("Storeroom"));
    game.MoveTo(OnScreen("Storeroom") + Vec2(-30, 0));
    // Long enough for a hold, had the pan not ruled it out.
    game.Wait(0.7);
    game.Release();
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(IsOn("Mosque_1/NameLabel"));
    EXPECT_FALSE(IsOn("Interface/Decorations"));

    game.Tap(OnScreen("Storeroom"));
    EXPECT_EQ(Selected(), "Storeroom");
}

TEST_F(Gestures, APanCancelsTheMoveOntoABaseAndATapDoesNot) {
    Select("Mosque");
    game.Tap(OnScreen(Vec2(0, 4)));
    game.Wait(1.1);
    EXPECT_TRUE(HasBroughtTheNameOf("Mosque"));

    Select("Home4");
    game.Press(middle);
    game.MoveTo(middle + Vec2(20, 0));
    game.Wait(1.1);
    // The camera set out from the mosque near x = 0, so staying below 2 means that it never
    // arrived at Home4.
    EXPECT_LT(CameraAt().x, 2);
}

TEST_F(Gestures, AHoldSelectsOnceAndOpensTheDecorationsEvenWhileTimeStandsStill) {
    // A hold measured in scaled time would never come to its end here.
    Time::SetScale(0);
    game.Hold(OnScreen("Mosque"), 0.6);
    EXPECT_TRUE(IsOn("Interface/Decorations"));
    EXPECT_EQ(Shared<SoCommand_BaseSelected>()->BaseSelectionNumber, 1);
}

// Its release is a tap on the plot, which selects the farm once.
TEST_F(Gestures, AHoldOnAPlotOpensNothing) {
    game.Hold(OnScreen(Base("Farm")->Owner().WorldPosition() + Vec2(0, -0.48)), 0.6);
    EXPECT_FALSE(IsOn("Interface/Decorations"));
    EXPECT_EQ(Selected(), "Farm");
    EXPECT_EQ(Shared<SoCommand_BaseSelected>()->BaseSelectionNumber, 1);
}

TEST_F(Gestures, ATouchThatBeginsOnTheInterfaceNeitherPansNorSelects) {
    game.Drag({{540, 100}, OnScreen("Storeroom")});
    game.Wait(0.5);
    EXPECT_EQ(CameraAt(), Vec2(0, 3));
    EXPECT_EQ(Selected(), "");
}

TEST_F(Gestures, ThePlayersPermissionsHold) {
    SoCommand_Player& player = *Shared<SoCommand_Player>();
    player.StopCameraMove();
    player.SetAllowedSelectBases("Storeroom");
    game.Drag({middle, {20, 1900}});
    Wheel(middle, 300);
    game.Hold(OnScreen("Mosque"), 0.6);
    // These are the position and size the village opens with, so neither the drag nor the wheel
    // had an effect.
    EXPECT_EQ(CameraAt(), Vec2(0, 3));
    EXPECT_EQ(Size(), 11);
    EXPECT_EQ(Shared<SoCommand_BaseSelected>()->BaseSelectionNumber, 0);

    player.CosPanelSet(false);
    game.Hold(OnScreen("Storeroom"), 0.6);
    EXPECT_EQ(Shared<SoCommand_BaseSelected>()->BaseSelectionNumber, 1);
    EXPECT_FALSE(IsOn("Interface/Decorations"));
}

TEST_F(Gestures, APauseLeavesNoStaleGestureBehind) {
    game.Drag({middle, middle + Vec2(100, 0)});
    EXPECT_FALSE(Select("Mosque"));
    // Selecting is still blocked just after the drag, and the time away has to clear that block.
    game.Away(5);
    EXPECT_TRUE(Select("Mosque"));
}

TEST(OlderCamera, PansGlidesAndZoomsAroundThePinch) {
    Playtest game;
    // Set before the first gesture, so that the game starts in this scene.
    game.firstScene = "OlderCamera";
    game.Drag({middle, middle + Vec2(10, 0)});
    const Ref<Camera> camera = Camera::Main();
    // Ten pixels are too few to begin a pan, so the camera is still at the origin.
    EXPECT_EQ(camera->Owner().WorldPosition(), Vec2());

    game.Drag({middle, middle + Vec2(200, 0)});
    const float atRelease = camera->Owner().WorldPosition().x;
    game.Wait(3);
    EXPECT_LT(atRelease, 0);
    EXPECT_LT(camera->Owner().WorldPosition().x, atRelease - 1);

    const Vec2 cursor{800, 1400};
    const Vec2 spot = camera->ScreenToWorldPoint(cursor);
    Service<InputQueue>().Pinch(cursor, 3000);
    game.Wait(3);
    EXPECT_EQ(camera->orthographicSize, 5);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(cursor), spot), 0, 0.01);
}

} // namespace
