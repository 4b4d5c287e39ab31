/*
 * Selects a base in a fully built village at two window sizes and both zoom limits, and checks
 * that the option bar stays on the screen and clear of the panels. OptionBarOnScreen and
 * PanelsOnScreen turn scene objects into screen rectangles, which the test compares once the
 * selection has had time to settle. A new game is started for each window size, and a restart
 * separates the two zooms.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "playtest/Playtest.h"

namespace {

// What the bar shows: its buttons and the base's name between them.
Rect OptionBarOnScreen() {
    // Starts inverted, so that the first Union yields that part's own rectangle. If no part is
    // found it stays inverted, and the test's screen check fails at 1e9 instead of passing on an
    // empty bar.
    Rect shown{Vec2(1e9f), Vec2(-1e9f)};
    for (const std::string_view part :
         {"OptionBar/UpgradeOption/OpenUpgrade", "OptionBar/DecorationOption/OpenDecorations", "NameLabel/Plate"})
        if (const Ref<GameObject> object = Scene::FindNamed(part))
            shown = shown.Union(ScreenRect(*object));
    return shown;
}

// Whatever panel the selection opens, and the dock.
std::vector<std::pair<std::string, Rect>> PanelsOnScreen() {
    std::vector<std::pair<std::string, Rect>> panels;
    for (const std::string_view path :
         {"MakerPanel/SimplePanel", "MakerPanel/FarmPanel", "MakerPanel/PenPanel", "MakerPanel/GaragePanel",
          "UpgradePanel/Sheet", "UpgradeMosquePanel/Sheet", "Dock/SlideUp", "Dock/DockBar"}) {
        const Ref<GameObject> panel = Scene::FindNamed(path);
        if (!panel)
            continue;
        Rect rect = ScreenRect(*panel);
        // A panel's title ribbon and close button stand above its top.
        for (const std::string_view top : {"Ribbon", "Close"})
            if (const Ref<GameObject> part = panel->Child(top); part && part->IsActiveInHierarchy())
                rect = rect.Union(ScreenRect(*part));
        panels.emplace_back(path, rect);
    }
    return panels;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
    // ending at x = 100 and b starting there, 100 < 100 is false.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class SelectedBase : public testing::TestWithParam<std::string> {};

// The village at its fullest, so that every base stands; each is selected from afar, zoomed in and out.
TEST_P(SelectedBase, ShowsItsOptionBarOnTheScreenClearOfThePanelsAtEveryZoom) {
    for (const std::string size : {"540x960", "540x1200"}) {
        Options options;
        options.windowSize = size == "540x960" ? glm::ivec2(540, 960) : glm::ivec2(540, 1200);
        Playtest game(options);
        game.Run("include built-village.inc\ninclude start.inc");
        const auto controller = Scene::Find<Camera_TouchController>();
        // Both limits are read before the first pass, so the restart at the end of the body cannot
        // disturb the list.
        for (const float zoom : {controller->minZoom, controller->maxZoom}) {
            Camera::Main()->orthographicSize = zoom;
            game.Run("reach Mosque\nwait 0.5");
            // As a fresh tap would have it.
            Camera_TouchController::IsSelectionBlockedByCameraGesture = false;
            const Ref<GameObject> base = Scene::FindNamed("Bases/" + GetParam());
            // A failed ASSERT leaves the test at once, since without a selection there is no bar
            // to measure.
            ASSERT_TRUE(base->GetComponentInChildren<Base_Selectable>()->BaseSelected());
            game.Run("wait 1.5");
            const std::string where = GetParam() + " at " + size + ", zoom " + std::to_string(zoom);
            const Rect bar = OptionBarOnScreen();
            const Rect screen = Service<Screen>().Bounds();
            EXPECT_TRUE(screen.Contains(bar.min) && screen.Contains(bar.max)) << where << ": the bar leaves the screen";
            for (const auto& [name, panel] : PanelsOnScreen())
                EXPECT_FALSE(Overlap(bar, panel)) << where << ": the bar meets " << name;
            game.Run("restart 0\ninclude resume.inc");
        }
    }
}

// Thirteen names at two sizes and two zooms make 52 layouts. The name is appended to "Bases/" for
// the lookup, so it has to match an object there.
INSTANTIATE_TEST_SUITE_P(EveryBase, SelectedBase,
                         testing::Values("Mosque", "Storeroom", "Home1", "Home2", "Home3", "Home4", "Farm", "Carpentry",
                                         "Bakery", "Pens", "Garage", "Bridge", "Weaver"));

} // namespace
