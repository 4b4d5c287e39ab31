/*
 * Checks how textured quads are merged into draw calls, cut by a clip, or dropped, and how a
 * window is mapped to screen units. The fixture begins the list in its constructor; Add sets a pen
 * and then queues one quad with it. Each list test calls End before it reads the counts, vertices
 * or batches.
 */
#include "Engine/Render/DrawList.h"

#include <gtest/gtest.h>

namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { list.Begin({}); }

    void Add(Texture& texture, const Rect& rect, DrawList::Pen pen = {}) {
        list.SetPen(std::move(pen));
        list.AddQuad(texture, rect, {{0, 0}, {1, 1}}, {});
    }

    Texture art{{1, 1}, Texture::Format::Rgba};
    Texture glyphs{{1, 1}, Texture::Format::Coverage};
    DrawList list;
};

TEST_F(DrawListTest, AGridOfLabelledButtonsIsTwoDrawCalls) {
    for (int i = 0; i < 50; ++i) {
        // For i = 7 the corner is (300, 150). Cells are 150 apart and buttons 140 wide, so
        // neighbours never overlap and all the art may be drawn before all the labels.
        const Vec2 corner = Vec2(i % 5, i / 5) * 150.0f;
        Add(art, {corner, corner + 140.0f});
        Add(glyphs, {corner + 20.0f, corner + 120.0f});
    }
    list.End();
    EXPECT_EQ(list.DrawCalls(), 2);
}

TEST_F(DrawListTest, NothingIsMovedBehindWhatItOverlaps) {
    Add(art, {{0, 0}, {100, 100}});
    Add(glyphs, {{0, 0}, {100, 100}});
    // Overlaps the glyphs between 90 and 100, so joining the first art batch would put it
    // underneath them.
    Add(art, {{90, 90}, {200, 200}});
    list.End();
    EXPECT_EQ(list.DrawCalls(), 3);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsDropped) {
    Add(art, {{-100, 0}, {0, 100}});
    Add(art, {{0, 0}, {100, 100}}, {.toScreen = Affine::Placing({2000, 0}, 45, {1, 1})});
    Add(art, {{0, 0}, {100, 100}}, {.toScreen = Affine::Placing({50, 50}, 0, {0, 1})});
    Add(art, {{0, 0}, {100, 100}}, {.alpha = 0});
    // The clip's min lies beyond its max, so it encloses nothing.
    Add(art, {{0, 0}, {100, 100}}, {.clip = Rect{{60, 60}, {40, 40}}});
    list.End();
    EXPECT_EQ(list.DrawCalls(), 0);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(DrawListTest, AnUprightQuadIsClippedWithoutADrawCallOfItsOwn) {
    // Mirrored, x lands at 100 - x. The clip's left edge at 25 therefore cuts u to 0.75, and its
    // lower limit of 50 cuts v to 0.5.
    Add(art, {{0, 0}, {100, 100}},
        {.toScreen = Affine::Placing({100, 0}, 0, {-1, 1}), .clip = Rect{{25, 0}, {500, 50}}});
    Add(art, {{0, 0}, {100, 100}});
    list.End();
    EXPECT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(list.Vertices()[0].position, Vec2(25, 0));
    EXPECT_EQ(list.Vertices()[0].uv, Vec2(0.75f, 0));
    EXPECT_EQ(list.Vertices()[2].uv, Vec2(0, 0.5f));
}

TEST_F(DrawListTest, AnOpaqueTextureIsBlendedOnlyWhileItFades) {
    Texture ground{{1, 1}, Texture::Format::Opaque};
    Add(ground, {{0, 0}, {100, 100}});
    Add(ground, {{0, 0}, {100, 100}}, {.alpha = 0.5f});
    list.End();
    ASSERT_EQ(list.DrawCalls(), 2);
    EXPECT_FALSE(list.Batches()[0].state.blends);
    EXPECT_TRUE(list.Batches()[1].state.blends);
}

TEST(Screen, IsAlways1080WideAndPillarBoxedInAWideWindow) {
    EXPECT_EQ(Screen::Fitting({540, 960}).size, Vec2(1080, 1920));
    EXPECT_EQ(Screen::Fitting({540, 1200}).size, Vec2(1080, 2400));
    // 960 pixels stand for 1920 units, so 1080 units take 540 pixels and leave (1000 - 540) / 2 =
    // 230 on each side.
    const Screen wide = Screen::Fitting({1000, 960});
    EXPECT_EQ(wide.size, Vec2(1080, 1920));
    EXPECT_EQ(wide.FromWindow({230, 0}), Vec2(0, 0));
    EXPECT_EQ(wide.FromWindow({770, 960}), Vec2(1080, 1920));
}

} // namespace
