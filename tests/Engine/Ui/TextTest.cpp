/*
 * Checks when a text is laid out again, how it fits its box, and what it costs to draw. The tests
 * share one label on a world canvas seen by a camera: they change the label or the zoom, then read
 * its layout directly or build a draw list after a frame.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Render/Camera.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Ui/Renderer.h"
#include "Support/Stage.h"

namespace {

constexpr const char* signpost = R"(
Signpost:
  Camera: {}
  children:
    Sign:
      Canvas: {renderMode: World}
      scale: 0.01
      children:
        Label:
          size: [400, 60]
          Text: {text: 25 گندم تازه, fontSize: 40, outlineWidth: 4, align: Start}
)";

struct TextTest : Stage {
    TextTest() {
        Add(Kind::Template, signpost);
        label = Instantiate(Assets().FindTemplate("Signpost"))->GetComponentInChildren<Text>();
    }

    const DrawList& Drawn() {
        runtime->Frame();
        return Service<Renderer>().Build();
    }

    Ref<Text> label;
};

TEST_F(TextTest, IsLaidOutAgainOnlyWhenSomethingChanges) {
    // The address of the glyphs stands for the layout: if it stays the same, nothing was placed
    // anew.
    const PlacedGlyph* glyphs = label->Layout().glyphs.data();
    label->SetText(std::string(label->text));
    label->color = {1, 0, 0};
    EXPECT_EQ(label->Layout().glyphs.data(), glyphs);

    const float width = label->PreferredWidth();
    label->SetText("25 گندم تازه برای نانوایی روستا و انبار");
    EXPECT_GT(label->PreferredWidth(), width);
    // The longer text does not fit 400 by 60 at size 40, so the font shrinks until the box is
    // given the height it needs.
    EXPECT_LT(label->Layout().fontSize, 40);

    label->Owner().transform.size.y = label->PreferredHeight(400);
    EXPECT_EQ(label->Layout().fontSize, 40);
    EXPECT_EQ(label->Layout().lineCount, 2);

    label->Owner().transform.size = {label->PreferredWidth(), label->PreferredHeight(label->PreferredWidth())};
    EXPECT_EQ(label->Layout().fontSize, 40);
    EXPECT_EQ(label->Layout().lineCount, 1);
}

TEST_F(TextTest, IsOneDrawCallAndShowsOnlyItsVisibleCharacters) {
    EXPECT_EQ(Drawn().DrawCalls(), 1);
    label->visibleCharacters = 2;
    // Two digits, each an outline and a letter of four corners.
    EXPECT_EQ(Drawn().Vertices().size(), 16u);
}

TEST_F(TextTest, InTheWorldItFollowsTheZoomWithAFewRasters) {
    Drawn();
    const int oneRaster = Service<GlyphAtlas>().GlyphCount();
    for (int step = 0; step < 100; ++step) {
        // A hundred steps shrink the view to about 0.37 of its size (0.99 to the power of 100). A
        // raster for each step would far exceed the limit of three times the first count.
        Camera::Main()->orthographicSize *= 0.99f;
        Drawn();
    }
    EXPECT_GT(Service<GlyphAtlas>().GlyphCount(), oneRaster);
    EXPECT_LE(Service<GlyphAtlas>().GlyphCount(), 3 * oneRaster);
}

} // namespace
