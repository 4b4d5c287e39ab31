/*
 * Checks the glyph images a font produces and the atlas that stores them on texture pages. Shaping
 * turns text into glyph ids, Raster::For turns a screen size into one of a few raster sizes, and
 * Get returns the page and place of that glyph at that raster. The frame number matters to the
 * atlas: pages in use are kept within a frame, and an overfull atlas starts again in a later one.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "Engine/Text/Fonts.h"
#include "Platform/AssetFolder.h"

namespace {

using Raster = GlyphAtlas::Raster;

struct GlyphAtlasTest : testing::Test {
    // The order of these members matters: font refers into fonts, and letter is shaped with font.
    Fonts fonts{AssetFolder()};
    const Font& font = fonts.For(U'ب');
    std::uint32_t letter = font.Shape(U"ح", 0, 1, true).front().id;
    GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, TheLetterPeEndsInOneDot) {
    for (const std::u32string_view word : {U"پ", U"پپپ"}) {
        for (const ShapedGlyph& glyph : font.Shape(word, 0, static_cast<int>(word.size()), true)) {
            const GlyphImage image = font.Rasterise(glyph.id, 200);
            int dots = 0;
            // The eighth row from the end: in an image 100 rows high, row 92.
            const auto row = std::span(image.coverage).last(std::size_t{8} * image.size.x).first(image.size.x);
            // Counts the places where ink begins. A row of 0, 5, 9, 0, 3 has two.
            for (bool wasInked = false; const auto coverage : row)
                dots += !std::exchange(wasInked, coverage > 0) && wasInked;
            EXPECT_EQ(dots, 1);
        }
    }
}

TEST_F(GlyphAtlasTest, AZoomUsesAFewRastersAndNoneCoarserThanTheScreen) {
    // 240 sizes over a fourfold range must share at most four rasters.
    for (float size = 20; size < 80; size += 0.25f) {
        const Raster raster = Raster::For(size);
        EXPECT_GE(raster.pixelSize, size);
        // Beyond two texels to a pixel, filtering would skip some.
        EXPECT_LE(raster.pixelSize, size * 2.02f);
        atlas.Get(font, letter, raster);
    }
    EXPECT_LE(atlas.GlyphCount(), 4);
}

TEST_F(GlyphAtlasTest, AnOutlineGrowsTheShapeOnEverySide) {
    const Rect plain = atlas.Get(font, letter, Raster::For(64)).rect;
    const Rect outlined = atlas.Get(font, letter, Raster::For(64, 0.1f)).rect;
    EXPECT_LT(glm::distance(plain.Center(), font.Ink(letter).Center()), 0.02f);
    // Rects are in units of the font size, so an outline of 0.1 moves each edge by 0.1 whatever
    // the raster.
    EXPECT_LT(glm::distance(outlined.min, plain.min - 0.1f), 0.02f);
    EXPECT_LT(glm::distance(outlined.max, plain.max + 0.1f), 0.02f);
}

TEST_F(GlyphAtlasTest, AWideOutlineLeavesNoHoleInsideALetter) {
    const Font& latin = fonts.For(U'o');
    const GlyphImage image = latin.Rasterise(latin.Shape(U"o", 0, 1, false).front().id, 64);
    const auto middle = [](const GlyphImage& of) { return of.coverage.at(of.size.y / 2 * of.size.x + of.size.x / 2); };
    // A thin outline leaves the middle of the o open, while one of 24 pixels closes it from all
    // sides.
    EXPECT_EQ(middle(image.Grown(2)), 0);
    EXPECT_EQ(middle(image.Grown(24)), 255);
}

TEST_F(GlyphAtlasTest, KeepsAFramesGlyphsApartAndStartsAgainWhenOverfull) {
    const Ref<Texture> firstPage = atlas.Get(font, letter, Raster::For(256)).page;
    std::vector<GlyphAtlas::Entry> entries;
    for (std::uint32_t glyph = 0; atlas.PageCount() <= GlyphAtlas::pageLimit; ++glyph) {
        // Repeating the same number starts no new frame, so the atlas has to grow past its limit
        // rather than drop glyphs already handed out.
        atlas.SetFrame(1);
        if (const auto& entry = atlas.Get(font, glyph, Raster::For(256)); entry.page)
            entries.push_back(entry);
    }
    atlas.SetFrame(1);
    ASSERT_TRUE(firstPage);
    // A uv rect may run backwards, so its corners are sorted before the overlap test.
    const auto area = [](Rect uv) { return Rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)}; };
    for (const auto& one : entries)
        for (const auto& other : entries)
            ASSERT_FALSE(&one != &other && one.page == other.page && area(one.uv).Overlaps(area(other.uv)));

    atlas.SetFrame(2);
    EXPECT_TRUE(atlas.Get(font, letter, Raster::For(256)).page);
    EXPECT_EQ(atlas.PageCount(), 1);
}

} // namespace
