// Scenes drawn with real OpenGL, off screen, and judged by their pixels.
#include <gtest/gtest.h>

#include "Engine/Assets/ContentFiles.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Shader.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/AssetFolder.h"
#include "Platform/Window.h"
#include "Support/LogLines.h"

namespace {

// Pure colours, so that ColorsAt can tell which square lies on top.
constexpr const char* templates = R"(
TestWhiteSquare: {abstract: true, scale: 25, SpriteRenderer: {sprite: ui/White}}
TestRed: {extends: TestWhiteSquare, SpriteRenderer: {color: "#ff0000"}}
TestGreen: {extends: TestWhiteSquare, SpriteRenderer: {color: "#00ff00"}}
TestBlue: {extends: TestWhiteSquare, SpriteRenderer: {color: "#0000ff"}}
)";

class DrawingTest : public testing::Test {
protected:
    // Each test thus also checks that nothing logged an error. A test that provokes one has to
    // take it out of log.errors first.
    ~DrawingTest() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    // Opens a scene of these objects and a camera that shows 100 logical pixels to the unit.
    void Open(const std::string& objects) {
        content.AddText(ContentFiles::Kind::Template, "templates", templates);
        // The objects are pasted in after Eye as its siblings, so they must begin with a line
        // break and be indented by two spaces.
        content.AddText(ContentFiles::Kind::Scene, "scene", "Drawn:\n children:\n  Eye: {Camera: {}}" + objects);
        // Done before the scene opens, so that the scene finds the window's screen in place.
        Service<Screen>() = window.GetScreen();
        runtime.Open("Drawn");
    }

    // The colours at points measured from the screen's centre: R, G, B, W, '.' for black and '?' for a mixture.
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        runtime.Frame([&] { Service<Renderer>().Draw(window.Device()); });
        const Picture picture = window.Device().ReadPixels();
        std::string letters;
        for (const Vec2 point : points) {
            // Points have y upwards and four logical units to a pixel, while the picture's rows
            // count from the top: (0, 480) lies 120 pixels above the middle.
            const glm::ivec2 place = Vec2(picture.size) / 2.0f + Vec2(point.x, -point.y) / 4.0f;
            // The assignment to pixel stays after the call, so a test can read the exact numbers
            // of the last point.
            const auto [r, g, b, a] = pixel = picture.At(place.x, place.y);
            const bool mixed =
                std::ranges::any_of(std::array{r, g, b}, [](int value) { return value > 8 && value < 247; });
            // Unmixed channels divide to 0 or 1, and red counts 4, green 2 and blue 1: pure red
            // gives 4 and reads R, white gives 7 and reads W. Yellow, cyan and magenta read as
            // '?'.
            letters += mixed ? '?' : ".BG?R??W"[r / 128 * 4 + g / 128 * 2 + b / 128];
        }
        return letters;
    }

    // A sliced sprite: a red border around green, with a blue top right corner.
    Ref<Sprite> Frame() {
        const std::vector<std::uint8_t> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
        // Rows count from the top, so small y with large x is the top right corner. The smallest
        // distance to an edge decides the rest: below 10 it is border.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                page.Write({x, y}, {1, 1},
                           x >= 30 && y < 10                       ? blue
                           : std::min({x, y, 39 - x, 39 - y}) < 10 ? red
                                                                   : green);
        frame.texture = &page;
        frame.texelSize = page.Size();
        // Four units to a texel: 40 texels are shown as 160, and the border of 10 texels as 40.
        frame.size = {160, 160};
        frame.borderMin = frame.borderMax = {40, 40};
        return &frame;
    }

    static Image& ImageOf(std::string_view name) { return *Scene::FindNamed(name)->GetComponent<Image>(); }

    // Declared first, so it is there while the window and the runtime are built and torn down.
    LogLines log;
    // Wider than the screen, so that every test is pillar-boxed.
    Window window{{.size = {330, 480}, .offscreen = true}};
    Texture page{{40, 40}, Texture::Format::Rgba};
    Sprite frame;
    Picture::Pixel pixel{};
    ContentFiles content{AssetFolder()};
    VirtualClock clock;
    Runtime runtime{content, clock, 1};
};

TEST_F(DrawingTest, SpritesSortByOrderThenFromTheTopDownAndGroupsSortAsOne) {
    Open(R"(
  Ordered: {extends: TestRed, position: [-3, 0.5], SpriteRenderer: {sortingOrder: 1}}
  BelowOrdered: {extends: TestGreen, position: [-3, 0]}
  Near: {extends: TestGreen, position: [0, -0.5]}
  Far: {extends: TestRed}
  NearerThanGroup: {extends: TestBlue, position: [3, -1]}
  Group:
    position: [3, 0]
    SortingGroup:
    children:
      Top: {extends: TestRed, SpriteRenderer: {sortingOrder: 50}}
      Bottom: {extends: TestGreen, position: [0, -0.1]}
)");
    // At (-300, 0) the higher order wins. At (0, 0) the orders are equal, and the lower square
    // covers the higher one. At (300, -50) blue covers the group, because Top's order of 50 counts
    // only inside it, as (300, 50) shows.
    EXPECT_EQ(ColorsAt({{-300, 0}, {0, 0}, {300, -50}, {300, 50}, {0, 500}}), "RGBR.");
    // Squares that differ only in colour and place share one draw call.
    EXPECT_EQ(Service<Renderer>().DrawCalls(), 1);
}

TEST_F(DrawingTest, CanvasesTakeTheirPlacesAmongSpritesAndOverlaysComeLast) {
    Open(R"(
  Hud:
    Canvas: {sortingOrder: -5}
    children:
      Lifted: {size: 40, position: [80, 0], Canvas: {overrideSorting: true}, Image: {color: "#00ff00"}}
      Bar: {size: [200, 40], position: [150, 0], Image: {}}
      Sprite: {extends: TestGreen, scale: 500, position: [220, 0], SpriteRenderer: {sortingOrder: -9}}
  Sprite: {extends: TestRed, position: [7, 0], SpriteRenderer: {sortingOrder: 5}}
  Backdrop: {Canvas: {renderMode: Camera, sortingOrder: 1}, Image: {color: "#0000ff"}}
  Sign: {position: [7, 0.5], size: 50, scale: 0.01, Canvas: {renderMode: World, sortingOrder: 6}, Image: {}}
)");
    // Brings what stands at x = 7 to the middle of the screen. The Hud stays where it was, and
    // Backdrop follows the camera, so it still reaches the corner at (-530, -950).
    Scene::FindNamed("Eye")->transform.position = {7, 0};
    // Red with order 5 covers Backdrop with 1, and Sign with 6 covers red. At (80, 0) Lifted
    // covers Bar, although Bar comes after it, because overrideSorting takes it out of its
    // parent's order.
    EXPECT_EQ(ColorsAt({{0, 0}, {0, 50}, {80, 0}, {150, 0}, {220, 0}, {-530, -950}}), "RWGWGB");
}

TEST_F(DrawingTest, GroupsFadeWhatIsBelowThem) {
    Open(R"(
  Hud:
    Canvas:
    Image: {color: "#0000ff"}
    children:
      Group: {CanvasGroup: {alpha: 0.5}, children: {Half: {size: 99, Image: {color: [1, 0, 0, 0.5]}}}}
)");
    ColorsAt({{0, 0}});
    // The group's 0.5 times the image's 0.5 is 0.25, so red is 255 / 4 = 64 and the blue beneath
    // keeps 191.
    EXPECT_NEAR(pixel[0], 64, 2);
    EXPECT_NEAR(pixel[2], 191, 2);
}

TEST_F(DrawingTest, SlicingKeepsTheBordersAndFillsCutTheImage) {
    Open("\n  Hud: {Canvas: {}, children: {Box: {size: [800, 400], Image: {}}}}");
    Image& box = ImageOf("Box");
    box.sprite = Frame();
    // The borders stay 40 wide. Were the sprite merely stretched, its left border would grow to
    // 200 and (-300, 0), which is 100 from the edge, would be red.
    EXPECT_EQ(ColorsAt({{-380, 0}, {-300, 0}, {0, 180}, {0, -120}, {380, 180}, {380, -180}}), "RGRGBR");

    const auto quarters = [&](Image::FillMethod method, float amount, bool reversed) {
        std::tie(box.fillMethod, box.fillAmount, box.fillReversed) = std::tuple(method, amount, reversed);
        // One point in each quarter, clockwise from the top right.
        return ColorsAt({{60, 30}, {60, -30}, {-60, -30}, {-60, 30}});
    };
    using enum Image::FillMethod;
    // Horizontal keeps the left half, and reversed vertical the top. Radial runs clockwise from
    // the top: 0.7 is 252 degrees and ends before the upper left point, while a reversed 0.25
    // covers only that one.
    EXPECT_EQ(quarters(Horizontal, 0.5f, false), "..GG");
    EXPECT_EQ(quarters(Vertical, 0.5f, true), "G..G");
    EXPECT_EQ(quarters(Radial, 0.7f, false), "GGG.");
    EXPECT_EQ(quarters(Radial, 0.25f, true), "...G");

    box.fillAmount = 1;
    // The square sprite now fits the height of 400 and ends at -200, so -180 meets its border and
    // -220 nothing.
    box.preserveAspect = true;
    EXPECT_EQ(ColorsAt({{-180, 0}, {-220, 0}}), "R.");
}

TEST_F(DrawingTest, AShrunkImageAveragesTheTexelsThatAPixelCovers) {
    Open("\n  Hud: {Canvas: {}, children: {Icon: {size: 40, Image: {}}}}");
    ImageOf("Icon").sprite = Frame();
    // Without borders the whole image shrinks evenly: 40 units are 10 pixels, so a pixel covers 4
    // by 4 texels and averages 255 / 4 = 64.
    frame.borderMin = frame.borderMax = {};
    // One white column in every four, where a single sample would miss it.
    for (int x = 0; x < 40; ++x)
        page.Write({x, 0}, {1, 40}, std::vector<std::uint8_t>(160, x % 4 == 0 ? 255 : 0));
    ColorsAt({{0, 0}});
    EXPECT_NEAR(pixel[0], 64, 3);
}

TEST_F(DrawingTest, ARectMaskClipsUprightAndTurnedChildrenButNotALiftedCanvas) {
    Open(R"(
  Hud:
    Canvas:
    children:
      List:
        size: 400
        RectMask:
        children:
          Upright: {size: [900, 60], position: [0, 150], Image: {color: "#ff0000"}}
          Turned: {size: [60, 900], rotation: 88, Image: {color: "#00ff00"}}
          Lifted: {size: [900, 60], position: [0, -150], Canvas: {overrideSorting: true}, Image: {}}
)");
    // The list ends at 200 on both sides, so 190 is drawn and 210 is cut. Turned lies almost level
    // at 88 degrees, so shortening an upright rectangle would not clip it. Lifted has a canvas of
    // its own and shows even at 300.
    EXPECT_EQ(ColorsAt({{190, 150}, {210, 150}, {-190, 0}, {-210, 0}, {300, -150}}), "R.G.W");
}

TEST_F(DrawingTest, NestedMasksCutToTheirShapesAndLeaveTheStencilClean) {
    Open(R"(
  Hud:
    Canvas:
    children:
      Disc:
        size: 600
        Image: {sprite: ui/Circle}
        Mask: {showMaskGraphic: false}
        children:
          Stripe:
            size: [900, 200]
            Image: {color: "#ff0000"}
            Mask:
            children: {Post: {size: [100, 900], Image: {color: "#00ff00"}}}
          Corner: {size: 300, position: [-300, -300], Image: {color: "#0000ff"}}
      Next:
        size: 100
        position: [0, 500]
        Image: {color: "#ff0000"}
        Mask:
        children: {Large: {size: 2000, Image: {}}}
)");
    // Post shows only where Stripe and Disc both allow it. (0, 200) is within Post and Disc but
    // off Stripe, and Disc's own graphic is hidden. (-280, -280) is within Corner but about 396
    // from the middle, beyond Disc's radius of 300. Large would cover everything if marks of the
    // earlier masks were left or its own mask failed.
    EXPECT_EQ(ColorsAt({{0, 0}, {200, 0}, {400, 0}, {0, 200}, {-170, -170}, {-280, -280}, {0, 500}}), "GR..B.W");

    // Without the mask, Disc's graphic shows as white at (0, 200), and Stripe and Corner are no
    // longer cut to the circle.
    Scene::FindNamed("Disc")->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(ColorsAt({{400, 0}, {0, 200}, {-280, -280}}), "RWB");
}

TEST_F(DrawingTest, AStencilVariantDrawsEverywhereButOnMarkedGraphics) {
    Open(R"(
  Hud:
    Canvas:
    children:
      Marked: {size: 200, Image: {color: "#ff0000"}}
      Cover: {anchor: fill, Image: {color: "#0000ff"}}
)");
    // Marked writes 128 into the stencil where it is drawn, and Cover skips those pixels. This
    // needs Marked to be drawn first, so it stands before Cover in the scene.
    ImageOf("Marked").material = Material().WithStencil({.reference = 128, .operation = Stencil::Operation::Replace});
    ImageOf("Cover").material = Material(Shader::Find("Sprites/Default"))
                                    .WithStencil({.reference = 128, .comparison = Stencil::Comparison::NotEqual});
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}}), "RB");
    // The gap must move along, so marks from the frame before may not remain.
    Scene::FindNamed("Marked")->transform.position.x = 300;
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}}), "BR");
}

TEST_F(DrawingTest, TheSpotlightOpensOnlyTheHolesThatItCounts) {
    Open("\n  Hud: {Canvas: {}, Image: {}, children: {Cover: {anchor: fill, Image: {}}}}");
    Material& material = ImageOf("Cover").material = Material(Shader::Find("Verdmoor/UI/SoftTutorialSpotlight"));
    material.SetColor("_Color", {0, 0, 1, 1});
    material.SetFloat("_Feather", 0.04f);
    material.SetVector("_Hole0", {0.5f, 0.5f, 0.2f, 0.1f});
    // Places are shares of the screen, counted from below: 0.75 lies a quarter of 1920, or 480,
    // above the middle, where two of the points are.
    material.SetVector("_Hole1", {0.5f, 0.75f, 0.2f, 0.1f});
    material.SetFloat("_HoleUseTex1", 1);
    material.SetTexture("_HoleTex1", Sprite::Find("ui/Circle")->texture);
    const Rect uv = Sprite::Find("ui/Circle")->Uv();
    material.SetVector("_HoleUV1", {uv.min, uv.max});

    // Both holes stay set throughout, and only the count decides which ones open. (130, 0) is on
    // the feathered edge of the first hole; (100, 570) is near a corner of the second, where its
    // circle texture gives a mixture.
    const auto holes = [&](float count) {
        material.SetFloat("_HoleCount", count);
        return ColorsAt({{100, 0}, {130, 0}, {200, 0}, {0, 480}, {100, 570}});
    };
    EXPECT_EQ(holes(0), "BBBBB");
    EXPECT_EQ(holes(1), "W?BBB");
    EXPECT_EQ(holes(2), "W?BW?");
}

TEST_F(DrawingTest, ALineHasRoundCapsAndJoins) {
    Open("\n  Line: {LineRenderer: {width: 2, color: \"#ff0000\", positions: [[-3, 0], [0, 0], [0, 0], [0, 3]]}}");
    // A width of 2 is 100 logical units to each side. At the cap, (-390, 0) is 90 from the end and
    // drawn, while (-390, 90) is 127 away and is not. The join is just as round: (60, -60) is 85
    // from the corner, (85, -85) is 120. The doubled point must not disturb it.
    EXPECT_EQ(ColorsAt({{-150, 90}, {-150, 110}, {-390, 0}, {-390, 90}, {60, -60}, {85, -85}, {0, 390}}), "R.R.R.R");
}

TEST_F(DrawingTest, TheDeviceFollowsATexturesChangesAndForgetsItWhenItIsGone) {
    Open("\n  Hud: {Canvas: {}, children: {Box: {size: 400, Image: {}}}}");
    auto texture = std::make_unique<Texture>(glm::ivec2(1, 2), Texture::Format::Coverage);
    frame.texture = texture.get();
    frame.size = frame.texelSize = texture->Size();
    ImageOf("Box").sprite = &frame;
    EXPECT_EQ(ColorsAt({{0, 150}, {0, -150}}), "..");
    // Writes to a texture that has been drawn already, so the device has to notice the change. Row
    // 1 is the lower one.
    texture->Write({0, 1}, {1, 1}, std::array<std::uint8_t, 1>{255});
    EXPECT_EQ(ColorsAt({{0, 150}, {0, -150}}), ".W");
    EXPECT_EQ(window.Device().TextureCount(), 1);

    // Has to come before the reset, since the sprite keeps a plain pointer to the texture that is
    // about to go.
    ImageOf("Box").SetEnabled(false);
    texture.reset();
    // Draws a frame without looking at a point, which gives the device its chance to drop the
    // texture.
    ColorsAt({});
    EXPECT_EQ(window.Device().TextureCount(), 0);
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    Open("\n  Hud: {Canvas: {}, Image: {}, children: {Box: {size: 400, Image: {color: \"#ff0000\"}}}}");
    // The name nothing is not declared, so this can't compile.
    Shader broken("vec4 Shade() { return nothing; }");
    ImageOf("Box").material = Material(&broken);
    // Two frames are drawn: the box is left out of both, so the white behind it shows, and the
    // error must come only once.
    EXPECT_EQ(ColorsAt({{0, 0}}) + ColorsAt({{0, 0}}), "WW");
    // Empties the list too, or the fixture's destructor would fail the test over the expected
    // error.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1);
}

} // namespace
