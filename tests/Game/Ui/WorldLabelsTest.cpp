/*
 * Plays the village and measures where labels, buttons and bubbles that belong to bases land on
 * the screen. OnScreen turns a named object into its screen rectangle, and ExpectFlanked uses it
 * to check the option bar against a name plate. The tests call these after a scripted wait,
 * because the measurements are taken at that instant and do not wait for movement to end.
 */
#include <gtest/gtest.h>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/ScreenSpace.h"
#include "playtest/Playtest.h"

namespace {

Rect OnScreen(std::string_view name) {
    // The object is dereferenced unchecked, so the name must belong to something that is in the
    // scene.
    return ScreenRect(*Scene::FindNamed(name));
}

// Side by side, with the buttons' middles at the height of the name's.
void ExpectFlanked(std::string_view name) {
    const Rect label = OnScreen(name);
    const Rect upgrade = OnScreen("OpenUpgrade");
    const Rect decorate = OnScreen("OpenDecorations");
    EXPECT_FALSE(label.Overlaps(upgrade));
    EXPECT_FALSE(label.Overlaps(decorate));
    // With the next line this fixes the order from left to right: decorations, name, upgrade.
    EXPECT_LT(decorate.max.x, label.min.x);
    EXPECT_GT(upgrade.min.x, label.max.x);
    EXPECT_NEAR(upgrade.Center().y, label.Center().y, 8);
    EXPECT_NEAR(label.Size().y, 80, 1) << "the name keeps its size on the screen";
    EXPECT_LT(label.max.x - decorate.min.x, 1000) << "the buttons stay near the name";
}

TEST(OptionBar, StandsBesideTheNameAtEveryZoomAndGoesWithIt) {
    Playtest game;
    game.Run("include built-village.inc\ninclude start.inc\nreach Home1_3\ntap Home1_3\nwait 1.2");
    ExpectFlanked("Home1_3/NameLabel/Plate");
    // The home is not tapped again between the pinches, so the bar opened by the first tap has to
    // follow the zoom by itself.
    game.Run("pinch 3\nwait 0.5");
    ExpectFlanked("Home1_3/NameLabel/Plate");
    game.Run("pinch 0.2\nwait 0.3\npinch 0.2\nwait 0.3\npinch 0.2\nwait 0.5");
    ExpectFlanked("Home1_3/NameLabel/Plate");

    // As the story's pages and the tutorial let go of a base, without a word to the bar.
    Shared<SoCommand_BaseSelected>()->DeselecetBase();
    game.Run("wait 0.3\nexpect hidden Home1_3/NameLabel\nexpect hidden OptionBar");
}

TEST(OptionBar, FollowsAnUpgradeToTheNewLevelsName) {
    Playtest game;
    game.Run(R"(include settled.inc
                set Mosque "Mosque_2"
                set Coin 500
                set WoodPlank 9
                set Brick 9
                set Stone 9
                set Door 1
                include start.inc
                reach Home2_0
                tap Home2_0
                wait 1.2
                tap Build
                wait 0.6
                expect pref Home2 "Home2_1"
                expect visible Home2_1/NameLabel
                expect visible OpenUpgrade)");
    // The upgrade replaced Home2_0, so the plate is looked up under Home2_1. Nothing was tapped
    // after Build, which means the bar moved to the new label without a new selection.
    ExpectFlanked("Home2_1/NameLabel/Plate");
}

TEST(ReadyBubble, ComesDownFromUnderTheResourceBar) {
    Playtest game;
    game.Run(R"(include production.inc
                include start.inc
                tap Plot_1
                wait 1.2
                drag Product_Wheat Plot_1
                restart 60
                include resume.inc
                reach Farm_1
                press 540,800
                move 540,900
                move 540,1300
                wait 0.6
                release
                wait 1
                expect visible Farm_1)");
    // The script has dragged upwards by 500 pixels, carrying the farm towards the top edge, where
    // the bubble would otherwise run under the bar.
    const Rect bubble = OnScreen("ReadyBubble/Bubble");
    const float top = Service<Screen>().size.y;
    // Screen y grows upwards. On a screen 1920 high, the bubble's top may reach 1711 and its
    // bottom must stay above 1420.
    EXPECT_LE(bubble.max.y, top - 209);
    EXPECT_GT(bubble.min.y, top - 500) << "it keeps close to its base";
}

} // namespace
