/*
 * Sizes and places an object's children in a row, column or grid. Arrange gathers the members and
 * notes its own rectangle and any window over it; the subclass's ArrangeIn then sizes each member
 * and hands it to Place, which lays out the inside of those in view. RebuildLayout calls Arrange
 * and is called back for the members, so one call works down the tree. A member must have its size
 * before Place, which tests its rectangle against the window.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Prefetch.h"
#include "Engine/Ui/RectMask.h"
#include "Engine/Ui/ScrollRect.h"

DESCRIBE(LayoutGroup, Component) {
    FIELDS(padding, spacing, align, rightToLeft);
}
DESCRIBE(LinearLayout, LayoutGroup) {
    FIELDS(stretch);
}
DESCRIBE(HorizontalLayout, LinearLayout) {}
DESCRIBE(VerticalLayout, LinearLayout) {
    FIELDS(bottomUp);
}
DESCRIBE(GridLayout, LayoutGroup) {
    FIELDS(cellSize, columns);
}

namespace {

float FlexibleShare(const GameObject& object) {
    const auto* element = ElementOf(object);
    return element ? element->flexible : 0;
}

// The window of the ScrollRect whose content the object is, in the object's own space, while the window masks it.
std::optional<Rect> WindowOver(const GameObject& content) {
    const Ref<GameObject> window = content.Parent();
    const auto* list = window ? window->Peek<ScrollRect>() : nullptr;
    const auto* mask = window ? window->Peek<RectMask>() : nullptr;
    // Without a window every member counts as in view, so content that is turned or has no enabled
    // mask gets all its rows laid out.
    if (!list || !list->IsActiveAndEnabled() || list->content != &content || !mask || !mask->IsActiveAndEnabled() ||
        content.transform.rotation != 0)
        return std::nullopt;
    const Rect area = window->LocalRect();
    return content.transform.ToParent(area).Inverse().Bounds(area);
}

} // namespace

// The anchors already give the object a share of its parent, so only the difference is stored: for
// 120 between anchors 0 and 1 in a parent of 500, the size becomes 120 - 500 = -380.
void Resize(GameObject& object, int axis, float length) {
    Transform& transform = object.transform;
    const float span = transform.anchorMax[axis] - transform.anchorMin[axis];
    transform.size[axis] =
        span == 0 || !object.Parent() ? length : length - span * object.Parent()->LocalRect().Size()[axis];
}

Vec2 LayoutGroup::Arrange() {
    // A list's rows lie all over memory, and each is visited in turn below.
    for (const auto& child : Owner().Children())
        Prefetch(child.get());
    members.clear();
    for (const auto& child : Owner().Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        if (const auto* element = ElementOf(*child); element && element->ignoreLayout) {
            // Clears what an earlier pass may have set while the child was still a member, as
            // Place will not reach it.
            child->SetOutOfView(false);
            RebuildLayout(*child);
        } else {
            members.push_back(child.get());
        }
    }
    ownRect = Owner().LocalRect();
    window = WindowOver(Owner());
    // Y grows upwards, so the bottom padding goes with the minimum corner and the top with the
    // maximum.
    const Vec2 before(padding[0], padding[3]);
    const Vec2 after(padding[2], padding[1]);
    return ArrangeIn({ownRect.min + before, ownRect.max - after}) + before + after;
}

void LayoutGroup::Place(GameObject& member, const Rect& place, bool isLaidOut) const {
    Transform& transform = member.transform;
    transform.position = place.PointAt(transform.pivot) - transform.AnchorIn(ownRect);
    bool outOfView = false;
    if (window) {
        const Rect area = transform.ToParent(ownRect).Bounds(member.LocalRect());
        // An object without an area may stand for what it holds.
        outOfView = area.Size().x > 0 && area.Size().y > 0 && !area.Overlaps(*window);
    }
    member.SetOutOfView(outOfView);
    if (!outOfView && !isLaidOut)
        RebuildLayout(member);
}

Rect LayoutGroup::Aligned(const Rect& room, Vec2 size) const {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    // Top is 1, so column 1 and row 0: a size of 100 x 40 in a room of 300 x 100 moves by half of
    // 200 and all of 60, to the middle of the upper edge.
    const Vec2 corner = room.min + (room.Size() - size) * Vec2(column, 2 - row) / 2.0f;
    return {corner, corner + size};
}

Vec2 LinearLayout::SizeMembers(const Rect& room) {
    const int across = 1 - axis;
    Vec2 total{};
    // Raising the count to 1 first keeps an empty group from wrapping below zero.
    total[axis] = spacing[axis] * static_cast<float>(std::max<std::size_t>(members.size(), 1) - 1);
    // The size of one that does not fit its content does not hang on what it holds.
    const auto measure = [&](GameObject& member) {
        if (FitsItsContent(member))
            RebuildLayout(member);
        const Vec2 size = member.LocalRect().Size();
        total[axis] += size[axis];
        total[across] = std::max(total[across], size[across]);
    };

    float shares = 0;
    for (GameObject* member : members) {
        if (const auto* element = ElementOf(*member)) {
            const Vec2 preferred(element->preferredWidth, element->preferredHeight);
            for (const int side : {0, 1})
                if (preferred[side] >= 0)
                    Resize(*member, side, preferred[side]);
        }
        // Comes after the preferred sizes, so stretch wins across, and before measuring, as a
        // text's fitted height depends on its width.
        if (stretch)
            Resize(*member, across, room.Size()[across]);
        if (FlexibleShare(*member) > 0)
            shares += FlexibleShare(*member);
        else
            measure(*member);
    }

    // Taken before flexible members add to the total. In a room of 400 with 90 fixed and two gaps
    // of 5, 300 is left; shares of 1 and 2 get 100 and 200.
    const float left = std::max(0.0f, room.Size()[axis] - total[axis]);
    for (GameObject* member : members) {
        if (shares > 0 && FlexibleShare(*member) > 0) {
            Resize(*member, axis, left * FlexibleShare(*member) / shares);
            measure(*member);
        }
    }
    return total;
}

Vec2 LinearLayout::ArrangeIn(const Rect& room) {
    const Vec2 total = SizeMembers(room);
    const bool backwards = Backwards();
    const Rect run = Aligned(room, total);
    float edge = backwards ? run.max[axis] : run.min[axis];
    for (GameObject* member : members) {
        const Vec2 size = member->LocalRect().Size();
        Vec2 corner = Aligned(room, size).min;
        // Going backwards, the edge is a member's far side: from 100, one 30 long takes 70 to 100,
        // and with a gap of 5 the next ends at 65.
        corner[axis] = backwards ? edge - size[axis] : edge;
        Place(*member, {corner, corner + size}, FitsItsContent(*member));
        edge += (size[axis] + spacing[axis]) * (backwards ? -1.0f : 1.0f);
    }
    return total;
}

Vec2 GridLayout::ArrangeIn(const Rect& room) {
    if (members.empty())
        return {};
    const Vec2 step = cellSize + spacing;
    const int count = static_cast<int>(members.size());
    // The last cell needs no gap, hence the added spacing: 320 wide with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. A room narrower than one cell still gets one.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.Size().x + spacing.x) / step.x));
    const Vec2 total = step * Vec2(perRow, (count + perRow - 1) / perRow) - spacing;
    const Rect grid = Aligned(room, total);
    for (int i = 0; i < count; ++i) {
        const int column = rightToLeft ? perRow - 1 - i % perRow : i % perRow;
        const Vec2 corner = Vec2(grid.min.x, grid.max.y - cellSize.y) + step * Vec2(column, -(i / perRow));
        for (const int side : {0, 1})
            Resize(*members[i], side, cellSize[side]);
        const bool fits = FitsItsContent(*members[i]);
        if (fits)
            RebuildLayout(*members[i]);
        Place(*members[i], {corner, corner + cellSize}, fits);
    }
    return total;
}
