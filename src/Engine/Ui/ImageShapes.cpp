/*
 * Works out the shapes of images: fits a size into an area, cuts a sprite into nine cells, or
 * sweeps it as a fan around its centre. Positions and texture coordinates are cut in step, so
 * hiding a part does not stretch what remains.
 */
#include "Engine/Ui/ImageShapes.h"

#include <numbers>

namespace {

// In logical pixels: about a fortieth of the screen. Below it, a panel's middle is not worth a draw call of its own.
constexpr float smallestSolidArea = 50'000;

} // namespace

Rect FitInside(const Rect& area, Vec2 size) {
    // A size of 50 by 50 in an area of 200 by 100 grows by min(4, 2) = 2, to 100 by 100 in the
    // middle.
    const Vec2 half = size * std::min(area.Size().x / size.x, area.Size().y / size.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void AddSliced(DrawList& list, const Sprite& sprite, const Rect& area, const Rect& shown, Color color) {
    // Both axes shrink alike, so that a round corner stays round.
    const Vec2 room = area.Size() / glm::max(sprite.borderMin + sprite.borderMax, 0.001f);
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no middle.
    const float scale = std::min({1.0f, room.x, room.y});
    const std::array edges{area.min, area.min + sprite.borderMin * scale, area.max - sprite.borderMax * scale,
                           area.max};
    const Rect uv = sprite.Uv();
    const std::array uvEdges{uv.min, uv.PointAt(sprite.borderMin / sprite.size),
                             uv.PointAt(1.0f - sprite.borderMax / sprite.size), uv.max};

    const auto addCell = [&](std::size_t column, std::size_t row, auto add) {
        const auto cellOf = [&](const std::array<Vec2, 4>& grid) {
            return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
        };
        const Rect cell = cellOf(edges), part = cell.Intersection(shown);
        const auto uvAt = [&](Vec2 point) { return cellOf(uvEdges).PointAt((point - cell.min) / cell.Size()); };
        // A border of zero makes cells without size, which drop out here before uvAt would divide
        // by it.
        if (part.Size().x > 0 && part.Size().y > 0)
            add(part, Rect{uvAt(part.min), uvAt(part.max)});
    };
    const auto blended = [&](const Rect& part, const Rect& partUv) {
        list.AddQuad(*sprite.texture, part, partUv, color);
    };
    const auto solid = [&](const Rect& part, const Rect& partUv) {
        list.AddSolidQuad(*sprite.texture, part, partUv, color);
    };

    const Vec2 middle = edges[2] - edges[1];
    if (middle.x * middle.y >= smallestSolidArea && sprite.HasSolidMiddle())
        addCell(1, 1, solid);
    else
        addCell(1, 1, blended);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            if (row != 1 || column != 1)
                addCell(column, row, blended);
}

void AddSweep(DrawList& list, const Sprite& sprite, const Rect& area, float turns, Color color) {
    // The centre, the start, up to four corners and the end make 7.
    std::array<DrawList::Corner, 7> fan;
    std::size_t count = 0;
    const auto add = [&](Vec2 fraction) {
        fan[count++] = {area.PointAt(fraction), sprite.Uv().PointAt(fraction), color};
    };
    const auto addRimAt = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * std::numbers::pi_v<float>;
        // Zero points up, and positive turns go clockwise.
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        // Dividing by the longer component puts the point on the square's rim: a quarter turn has
        // the hand (1, 0) and lands on (1, 0.5).
        add(0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y))));
    };

    add({0.5f, 0.5f});
    addRimAt(0);
    // Corners that the sweep passes need points of their own, or the fan would cut straight across
    // them: 0.3 of a turn passes just the one at 0.125.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < std::abs(turns))
            addRimAt(corner);
    addRimAt(std::min(std::abs(turns), 1.0f));
    list.AddFan(*sprite.texture, std::span(fan).first(count));
}
