/*
 * Checks two ways of darkening the screen around marked objects. Spotlight covers the overlay
 * whose material takes up to eight holes, each following a TutorialObject, and whose touches pass
 * through to the marked graphics alone. The stencil test draws a small scene and reads pixels back
 * to see where the veil lies. Markers are put on first and ShowTutorial is called after them.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "Engine/Input/Pointer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Renderer.h"
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_Manager.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialMask.h"
#include "GamePlay/Shared/Tutorial/Mask/TutorialObject.h"
#include "Platform/Window.h"
#include "playtest/Playtest.h"

namespace {

struct Spotlight : testing::Test, Playtest {
    // Qualified because testing::Test has a Run of its own, which would make the plain name
    // ambiguous.
    Spotlight() { Playtest::Run("scene Spotlight\nwait 0.1"); }

    static Ref<TutorialObject> Mark(std::string_view name) {
        return Scene::FindNamed(name)->AddComponent<TutorialObject>();
    }
    static BlackMask_Manager& Manager() { return *Scene::Find<BlackMask_Manager>(); }
    template <class T>
    static T Property(std::string_view name) {
        return Scene::FindNamed("TutorialOverlay")->GetComponent<Image>()->material.Get<T>(name);
    }
    static bool IsHole(std::string_view name, Vec4 expected) {
        return glm::distance(Property<Vec4>(name), expected) < 1e-4f;
    }
};

std::string TouchedAt(Vec2 point) {
    return Pointer::RaycastAll(point).at(0)->name;
}

} // namespace

TEST_F(Spotlight, HolesLieOnTheirTargetsAndFollowThem) {
    const Vec4 vacant{0.5f, 0.5f, 0.01f, 0.01f};
    for (const auto* name : {"Hen", "Square", "Fitted"})
        Mark(name);
    Manager().ShowTutorial();
    EXPECT_EQ(Property<float>("_HoleCount"), 3);
    // Half a turn may come out as plus or minus pi, which look the same, hence the absolute value.
    EXPECT_NEAR(std::abs(Property<float>("_HoleRot0")), std::numbers::pi, 1e-4);
    EXPECT_EQ(Property<float>("_HoleUseTex0"), 1);
    EXPECT_TRUE(IsHole("_Hole1", {0.75f, 0.25f, 0.2f, 0.1f}));
    EXPECT_EQ(Property<float>("_HoleUseTex1"), 0);
    // A graphic that keeps its proportions gets a hole of the drawn size: 100 units wide at 1.5 to
    // 1 is about 66.7 high, each divided by the screen's 1080 by 1920.
    EXPECT_TRUE(IsHole("_Hole2", {0.5f, 0.5f, 100 / 1080.0f, 100 / 1.5f / 1920}));
    EXPECT_TRUE(IsHole("_Hole3", vacant));

    // The screen is 1080 wide with its origin in the middle, so -270 lies at (540 - 270) / 1080 =
    // 0.25.
    Scene::FindNamed("Square")->transform.position.x = -270;
    // A target that disappears leaves its slot vacant while the count stays 3, so the other holes
    // keep their numbers.
    Scene::FindNamed("Fitted")->SetActive(false);
    Frames(1);
    EXPECT_TRUE(IsHole("_Hole1", {0.25f, 0.25f, 0.2f, 0.1f}));
    EXPECT_TRUE(IsHole("_Hole2", vacant));
    EXPECT_EQ(Property<float>("_HoleCount"), 3);
}

TEST_F(Spotlight, AGraphicGetsOneHoleAndThereAreAtMostEight) {
    Mark("Crowd")->includeChildren = true;
    Mark("Member");
    Manager().ShowTutorial();
    EXPECT_EQ(Property<float>("_HoleCount"), 1);

    for (int i = 0; i < 9; ++i)
        Instantiate(Scene::FindNamed("Fitted"), Scene::FindNamed("Crowd"));
    // The nine copies would bring the crowd to ten graphics with Member; the count stops at eight.
    Manager().ShowTutorial();
    EXPECT_EQ(Property<float>("_HoleCount"), 8);

    Manager().HideTutorial();
    Frames(1);
    EXPECT_FALSE(Scene::Find<TutorialObject>());
}

TEST_F(Spotlight, OnlyWhatIsMarkedNowCanBeTouched) {
    Mark("Square");
    Manager().ShowTutorial();
    EXPECT_EQ(TouchedAt(PlaceOf("Square")), "Square");
    EXPECT_EQ(TouchedAt(PlaceOf("Member")), "TutorialOverlay");

    // Within one frame, while the old marker is still on its object.
    Manager().HideTutorial();
    Mark("Crowd")->includeChildren = true;
    Manager().ShowTutorial();
    EXPECT_EQ(TouchedAt(PlaceOf("Square")), "TutorialOverlay");
    EXPECT_EQ(TouchedAt(PlaceOf("Member")), "Member");
}

TEST_F(Spotlight, CanvasesAreReadied) {
    EXPECT_EQ(Scene::FindNamed("Sign")->GetComponent<Canvas>()->worldCamera, Camera::Main());
    EXPECT_EQ(Scene::FindNamed("Words")->GetComponent<Canvas>()->sortingOrder, 110);
}

TEST(StencilMask, VeilsAllButTheVisiblePartsOfMarkedGraphics) {
    Playtest game;
    game.Run("scene StencilMask\nwait 0.1");
    // Draws anew on each call, so a change to the scene shows without running a frame. The
    // picture's rows run from the bottom up, so window row 0 is the last row, size.y - 1.
    const auto colourAt = [&](Vec2 fromMiddle) {
        GraphicsDevice& device = game.OffscreenWindow().Device();
        Service<Renderer>().Draw(device);
        const Picture picture = device.ReadPixels();
        const Vec2 pixel = Service<Screen>().ToWindow(Service<Screen>().Bounds().Center() + fromMiddle);
        return picture.At(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y));
    };
    const Picture::Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};

    EXPECT_EQ(colourAt({0, 400}), red);
    EXPECT_EQ(colourAt({0, 0}), red);
    EXPECT_EQ(colourAt({200, 0}), blue);
    EXPECT_EQ(colourAt({0, 80}), blue);
    EXPECT_EQ(TouchedAt(game.PlaceOf("Marked")), "Marked");
    EXPECT_EQ(TouchedAt({100, 100}), "Veil");

    Scene::FindNamed("Marked")->GetComponent<TutorialObject>()->ConfigureAsSpriteHoleProxy();
    // As a proxy the object still opens the veil but no longer draws itself, so the white behind
    // it shows. Inverting then swaps the veiled and the open parts.
    EXPECT_EQ(colourAt({0, 400}), white);

    Scene::Find<TutorialMask>()->invert = true;
    EXPECT_EQ(colourAt({0, 400}), blue);
    EXPECT_EQ(colourAt({200, 0}), white);
}
