/*
 * Opens the village's panels one after another and checks that their close buttons come out at one
 * size on the screen. A helper gathers the path and size of those showing at that moment. The test
 * merges the finds of each opening into one map, restarts the game in between, and compares sizes
 * at the end.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "playtest/Playtest.h"

namespace {

// Every close button that is on the screen, by its path.
std::map<std::string, Vec2> CloseButtonSizes() {
    std::map<std::string, Vec2> sizes;
    for (const Ref<Button>& button : Scene::FindAll<Button>()) {
        const Ref<GameObject> icon = button->Owner().Child("Icon");
        const Ref<Image> image = icon ? icon->GetComponent<Image>() : nullptr;
        // Told by its picture, not its name; a button without an icon or image is passed over.
        if (image && image->sprite == Sprite::Find("icons/Close"))
            sizes[button->Owner().Path()] = ScreenRect(button->Owner()).Size();
    }
    return sizes;
}

// Each panel that has one, opened as the player opens it and left to come to rest.
TEST(CloseButtons, AreAllOneSizeOnTheScreen) {
    Playtest game;
    game.Run("include built-village.inc\ninclude start.inc");
    const std::vector<std::string> openings{
        "tap InventoryButton\nwait 0.6\ntap InventoryBox[1]",
        "tap ShopButton",
        "tap TasksButton",
        "reach Carpentry\ntap Carpentry",
        "reach Carpentry\ntap Carpentry\nwait 1.2\ntap OpenUpgrade",
        "reach Carpentry\ntap Carpentry\nwait 1.2\ntap OpenDecorations",
        "reach Mosque\ntap Mosque",
        "tap SettingsButton",
    };
    std::map<std::string, Vec2> all;
    for (const std::string& opening : openings) {
        game.Run(opening + "\nwait 1.2");
        const std::map<std::string, Vec2> shown = CloseButtonSizes();
        // Without this, an opening that no longer leads to its panel would go unnoticed.
        EXPECT_FALSE(shown.empty()) << opening;
        // A path that was already seen keeps its first size.
        all.insert(shown.begin(), shown.end());
        game.Run("restart 0\ninclude resume.inc");
    }
    // Openings may share a button, so fewer paths than openings is fine. The assert also stops an
    // empty map from reaching begin().
    ASSERT_GE(all.size(), 5u);
    const Vec2 first = all.begin()->second;
    // The distance joins both axes: 61x61 against 60x60 is 1.41 apart and fails, 60.5x60.5 is 0.71
    // apart and passes.
    for (const auto& [path, size] : all)
        EXPECT_NEAR(glm::distance(size, first), 0, 1)
            << path << " is " << size.x << "x" << size.y << ", not " << first.x << "x" << first.y;
}

} // namespace
