/*
 * Checks text on its way from UTF-8 bytes to placed glyphs: direction, line breaks, shaping,
 * shrinking and alignment. Seen follows the steps by hand, shaping first, then wrapping, then
 * reordering each line, and gives back what a reader would see from left to right. GlyphIds and
 * the later tests go through LayOutText instead. Line widths are measured with Width from the real
 * fonts plus a small margin, so the expectations do not depend on the measures of a face.
 */
#include "Engine/Text/TextLayout.h"

#include <gtest/gtest.h>

#include "Engine/Text/Utf8.h"
#include "Platform/AssetFolder.h"

namespace {

struct TextLayoutTest : testing::Test {
    ShapedText Shape(std::string_view text, bool persianDigits = true) const { return {fonts, text, persianDigits}; }

    // Each line's characters as they stand on the screen, from left to right.
    std::vector<std::string> Seen(std::string_view text, float width = 1000) const {
        const std::u32string characters = Utf8::Decode(text);
        const ShapedText shaped = Shape(text);
        std::vector<std::string> lines;
        for (const ShapedText::Line& line : shaped.Wrap(width)) {
            std::u32string seen;
            int last = -1;
            for (const ShapedGlyph& glyph : shaped.Reorder(line))
                if (std::exchange(last, glyph.character) != glyph.character)
                    seen += characters[glyph.character];
            lines.push_back(Utf8::Encode(seen));
        }
        return lines;
    }

    std::vector<std::uint32_t> GlyphIds(std::string_view text, bool persianDigits = true) const {
        std::vector<std::uint32_t> ids;
        for (const PlacedGlyph& glyph : LayOutText(Shape(text, persianDigits), {.fontSize = 1}, {}).glyphs)
            ids.push_back(glyph.id);
        return ids;
    }

    // Measured at font size 1, so multiplying by a size gives the width at that size. The limit of
    // 1000 keeps short texts on one line.
    float Width(std::string_view text) const { return MeasureText(Shape(text), 1, 1000).x; }

    Fonts fonts{AssetFolder()};
};

// Persian letters run from right to left, so read from the left they come out reversed. Whole code
// points are turned round, as reversed bytes would not be valid UTF-8.
std::string Backwards(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::ranges::reverse(characters);
    return Utf8::Encode(characters);
}

Rect InkOf(const TextLayout& layout) {
    // Starts inside out, so the first union yields that glyph's own ink. A layout without glyphs
    // returns it as it is.
    Rect all{Vec2(1e9f), Vec2(-1e9f)};
    for (const PlacedGlyph& glyph : layout.glyphs)
        all = all.Union(Affine::Placing(glyph.origin, 0, Vec2(layout.fontSize)).Bounds(glyph.font->Ink(glyph.id)));
    return all;
}

using Lines = std::vector<std::string>;

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Length("گندم 🌾"), 6);
    EXPECT_EQ(Utf8::Prefix("گندم", 2), "گن");
    EXPECT_EQ(Utf8::Prefix("گندم", 9), "گندم");
    // 0xff is never valid, and 0xda opens a pair whose second byte is missing. Each becomes one
    // replacement character and the letters around them survive.
    EXPECT_EQ(Utf8::Decode("a\xffz\xda"), U"a\uFFFDz\uFFFD");
}

TEST_F(TextLayoutTest, DirectionFollowsTheFirstLetter) {
    EXPECT_EQ(Seen("12 / 30"), Lines{"12 / 30"});
    // Digits do not settle the direction. The first letter is Persian, so the line starts at the
    // right and the exclamation mark ends up at the far left.
    EXPECT_EQ(Seen("25 گندم!"), Lines{"!" + Backwards("گندم") + " 25"});
    EXPECT_EQ(Seen("Go گندم 25!"), Lines{"Go 25 " + Backwards("گندم") + "!"});
}

TEST_F(TextLayoutTest, ASignStaysBeforeItsNumberInEitherDirection) {
    EXPECT_EQ(Seen("-1"), Lines{"-1"});
    EXPECT_EQ(Seen("مقدار -1"), Lines{"-1 " + Backwards("مقدار")});
    EXPECT_EQ(Seen("+10 سکه"), Lines{Backwards("سکه") + " +10"});
}

TEST_F(TextLayoutTest, WrapsBeforeReordering) {
    // The first line takes the first two words in reading order and is turned round afterwards.
    // The second begins with a Latin word but keeps the paragraph's direction.
    EXPECT_EQ(Seen("گندم one two شیر", Width("گندم one") + 0.1f),
              (Lines{"one " + Backwards("گندم"), Backwards("شیر") + " two"}));
    EXPECT_EQ(Seen("a  \n\nb"), (Lines{"a", "", "b"}));
    // A word wider than the line is split. Even at width 0, as below, each line takes one
    // character, so wrapping comes to an end.
    EXPECT_EQ(Seen("a mmm", Width("mm") + 0.1f), (Lines{"a", "mm", "m"}));
    EXPECT_EQ(Seen("ab", 0), (Lines{"a", "b"}));
    EXPECT_EQ(Seen(""), Lines{});
}

TEST_F(TextLayoutTest, AParagraphDoesNotEndOnALoneWord) {
    const float width = Width("a bb cc") + 0.1f;
    // Filling the first line would leave d alone, so cc moves down to join it.
    EXPECT_EQ(Seen("a bb cc d\ne", width), (Lines{"a bb", "cc d", "e"}));
    // Only when the two words fit on one line, and the line above keeps two of its own.
    EXPECT_EQ(Seen("a bb cc ddddd", width), (Lines{"a bb cc", "ddddd"}));
    // Moving the only word above would leave that line empty, so bb stays alone.
    EXPECT_EQ(Seen("aaaa bb", Width("aaaa") + 0.1f), (Lines{"aaaa", "bb"}));
    EXPECT_EQ(Seen("گندم جو شیر نان", Width("گندم جو شیر") + 0.1f),
              (Lines{Backwards("گندم جو"), Backwards("شیر نان")}));
}

TEST_F(TextLayoutTest, ANumberKeepsToTheWordBeforeIt) {
    // There is no room for the 2 after "level", so the word goes down with it. In the next case
    // the slash counts as the word before 30.
    EXPECT_EQ(Seen("up to level 2 now", Width("up to level") + 0.1f), (Lines{"up to", "level 2", "now"}));
    EXPECT_EQ(Seen("12 / 30 go", Width("12 /") + 0.1f), (Lines{"12", "/ 30", "go"}));
    EXPECT_EQ(Seen("به سطح ۲ برسان", Width("به سطح") + 0.1f),
              (Lines{Backwards("به"), "۲ " + Backwards("سطح"), Backwards("برسان")}));
}

TEST_F(TextLayoutTest, AParagraphsLinesAreEven) {
    const float width = Width("aaa bbb ccc ddd eee") + 0.1f;
    // Five words would fit on the first line and leave one over; three and three is more even. The
    // text after the line break is a paragraph of its own.
    EXPECT_EQ(Seen("aaa bbb ccc ddd eee hhh\naaa", width), (Lines{"aaa bbb ccc", "ddd eee hhh", "aaa"}));
    // As many lines as the width needs, and no word split that it does not.
    EXPECT_EQ(Seen("aaa bbb ccc ddd eee", width), Lines{"aaa bbb ccc ddd eee"});
    EXPECT_EQ(Seen("a mmm", Width("mm") + 0.1f), (Lines{"a", "mm", "m"}));
}

TEST_F(TextLayoutTest, JoinsLettersAndFallsBackForWhatTheFaceLacks) {
    // A joined final letter has another shape than one standing alone. The zero-width non-joiner
    // in the next line prevents the joining, so the lone shape returns.
    EXPECT_NE(GlyphIds("هه").back(), GlyphIds("ه").back());
    EXPECT_EQ(GlyphIds("ه\u200cه").back(), GlyphIds("ه").back());
    // By font convention glyph 0 is the one drawn for a missing character, so none may occur.
    EXPECT_EQ(std::ranges::count(GlyphIds("گچپژ «Az» (1/2) + 3٪ × 4، خب؟"), 0u), 0);
    EXPECT_TRUE(fonts.Has(U'/'));
    EXPECT_FALSE(fonts.Has(U'🌾'));
}

TEST_F(TextLayoutTest, DigitsTakeTheirPersianFormsUnlessSwitchedOff) {
    EXPECT_EQ(GlyphIds("0459"), GlyphIds("۰۴۵۹"));
    EXPECT_NE(GlyphIds("0459", false), GlyphIds("۰۴۵۹"));
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMust) {
    const ShapedText text = Shape("انبار پر شده است");
    const TextStyle style{.fontSize = 40, .minFontSize = 10, .wrap = true};
    const Vec2 oneLine = MeasureText(text, 40, 1e6f);

    EXPECT_EQ(LayOutText(text, style, oneLine).fontSize, 40);
    // The box is one line high, so wrapping cannot help: three quarters of the width gives 40 *
    // 0.75 = 30, and below, half the height gives 20. A box of 1 by 1 stops at the minimum of 10.
    EXPECT_NEAR(LayOutText(text, style, {oneLine.x * 0.75f, oneLine.y}).fontSize, 30, 0.1f);
    EXPECT_NEAR(LayOutText(text, style, {oneLine.x, oneLine.y / 2}).fontSize, 20, 0.1f);
    EXPECT_EQ(LayOutText(text, style, {1, 1}).fontSize, 10);

    const TextLayout wrapped = LayOutText(text, style, {oneLine.x * 0.75f, 500});
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_EQ(wrapped.lineCount, 2);
    // A word shrinks rather than break.
    EXPECT_EQ(LayOutText(Shape("نجاری"), style, {Width("نجاری") * 20, 500}).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const Vec2 box{600, 200};
    const auto ink = [&](std::string_view text, TextAlign align, VerticalAlign verticalAlign) {
        // Both sizes are 40 and wrapping is off, so alignment alone decides where the ink goes.
        return InkOf(LayOutText(Shape(text), {40, 40, false, align, verticalAlign}, box));
    };
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 8; };
    EXPECT_TRUE(near(ink("انبار", TextAlign::Center, VerticalAlign::Middle).Center(), box / 2.0f));
    // The start of a Persian line is its right edge. The top is at the larger y, so the ink's max
    // meets the corner (600, 200).
    EXPECT_TRUE(near(ink("آبادی", TextAlign::Start, VerticalAlign::Top).max, box));
    EXPECT_TRUE(near(ink("go", TextAlign::Start, VerticalAlign::Bottom).min, {0, 0}));
    // Ink centres the drawn shape itself rather than its line, hence the far tighter tolerance.
    EXPECT_NEAR(ink("م", TextAlign::Center, VerticalAlign::Ink).Center().y, 100, 0.01f);
}

} // namespace
