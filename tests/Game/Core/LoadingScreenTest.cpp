/*
 * Checks a scene change behind the loading screen, once with the slider and once with the animated
 * screen. While the screen is up, time must stand still and touches must not reach the scene
 * below; at the end the screen goes and the scene is announced. The fixture writes each
 * announcement into a string together with the time scale, so a missing, early or repeated one
 * shows up in the comparison.
 */
#include "CoreTest.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "Engine/Animation/Animator.h"
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"

namespace {

using enum SoCommand_SceneManager::E_LoadingType;

struct LoadingScreenTest : CoreTest, testing::WithParamInterface<SoCommand_SceneManager::E_LoadingType> {
    LoadingScreenTest() {
        Shared<EventSo_SceneLoaded>()->OnSceneLoaded.Add(&listener, [this](const std::string& key) {
            announced += fmt::format("{} at scale {}; ", key, Time::Scale());
        });
    }

    SoCommand_SceneManager& scenes = *Shared<SoCommand_SceneManager>();
    Tracked listener;
    std::string announced;
};

TEST_P(LoadingScreenTest, HoldsTimeAndTouchesThenAnnouncesTheSceneOnce) {
    const double start = Time::RealElapsed();
    const Ref<GameObject> screen = scenes.LoadScene("BareWithButton", GetParam());
    const auto loading = screen->GetComponent<Loading_LoadProcces>();
    // Gives the screen a camera that the test can watch being switched off.
    const Ref<GameObject> camera = loading->_camera = screen->AddChild("Camera");
    ASSERT_TRUE(play.WaitFor([&] { return scenes.WhichSceneIsActive() == "BareWithButton"; }));
    // Measured in real time, as game time stands still during the change.
    EXPECT_NEAR(Time::RealElapsed() - start, GetParam() == Slider ? 0.55 : 1.1, 0.1);
    EXPECT_TRUE(camera->IsActive());

    const Ref<GameObject> covered = Scene::FindNamed("Covered");
    // Presses go on until the announcement. The limit of five seconds keeps a load that never ends
    // from hanging the test.
    while (announced.empty() && Time::RealElapsed() - start < 5) {
        ASSERT_EQ(Time::Scale(), 0);
        // Off before the closing animation, which only the animated screen has.
        if (loading->animator->CurrentState() == "Loading_End")
            ASSERT_FALSE(camera->IsActive());
        play.Press({540, 960});
        play.Release();
    }
    EXPECT_TRUE(covered->IsActive());
    EXPECT_NEAR(Time::RealElapsed() - start, GetParam() == Slider ? 1.55 : 2.25, 0.2);
    EXPECT_FALSE(screen);

    // The same button reacts once the screen is gone. The two seconds after it leave room for a
    // second announcement, which would make the string longer.
    play.Run("tap Covered\nexpect hidden Covered\nwait 2");
    EXPECT_EQ(announced, "BareWithButton at scale 1; ");
}

TEST_P(LoadingScreenTest, TakesTheSecondTapOfADoubleTap) {
    scenes.LoadScene("BareWithButton", Slider);
    ASSERT_TRUE(play.WaitFor([&] { return !announced.empty(); }));
    const Ref<GameObject> covered = Scene::FindNamed("Covered");
    // Looked up before the second load, since the tap must land where the button was at the moment
    // the screen appears.
    const Vec2 place = play.PlaceOf("Covered");
    scenes.LoadScene("Bare", GetParam());
    play.Tap(place);
    EXPECT_TRUE(covered->IsActive());
}

TEST_P(LoadingScreenTest, AMissingSceneLeavesTheOldOneRunning) {
    const Ref<GameObject> screen = scenes.LoadScene("Nowhere", GetParam());
    // The screen must go away by itself and restore the time scale, or the old scene would stay
    // frozen behind it.
    ASSERT_TRUE(play.WaitFor([&] { return !screen; }));
    EXPECT_EQ(scenes.WhichSceneIsActive(), "Bare");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(announced, "");
    EXPECT_TRUE(Mentions(log.errors, "Nowhere"));
}

INSTANTIATE_TEST_SUITE_P(BothModes, LoadingScreenTest, testing::Values(Slider, Animation),
                         [](const auto& mode) { return mode.param == Slider ? "Slider" : "Animation"; });

} // namespace
