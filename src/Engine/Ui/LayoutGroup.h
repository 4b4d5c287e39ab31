#pragma once

#include "Engine/Ui/Layout.h"

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// Places its object's active children, in order. In the content of a ScrollRect, a row that lands wholly outside the
// masked window is sized and placed but not laid out inside, and is neither drawn nor touched
// (GameObject::IsOutOfView), so that a long list costs what its rows in view cost. Such a row must draw nothing outside
// its own rectangle; what it holds is laid out in the frame in which it comes into view, before it is drawn.
class LayoutGroup : public LayoutController {
public:
    // Left, top, right, bottom.
    Vec4 padding{};
    Vec2 spacing{};
    Alignment align = Alignment::Center;
    // Rows start at the right, as Persian does.
    bool rightToLeft = false;

    // Sizes and lays out each child, places them all, and gives the size that holds them with the padding.
    Vec2 Arrange();

protected:
    // Gives the size of the children together.
    virtual Vec2 ArrangeIn(const Rect& room) = 0;
    // Where something of that size lies in the room by the alignment.
    Rect Aligned(const Rect& room, Vec2 size) const;
    // Puts a member that has been sized in its place, then lays out what it holds unless it is out of view or has
    // been laid out already, as one that fits its content is to be measured.
    void Place(GameObject& member, const Rect& place, bool isLaidOut) const;

    // Kept between frames only for its memory.
    std::vector<GameObject*> members;

private:
    Rect ownRect;
    // In its own space; empty unless it is a list's content.
    std::optional<Rect> window;
};

class LinearLayout : public LayoutGroup {
public:
    // Makes each child as thick as the row or column.
    bool stretch = false;

protected:
    explicit LinearLayout(int axis) : axis(axis) {}
    Vec2 ArrangeIn(const Rect& room) override;
    // Whether the first child takes the far end of the axis: the right, or the top.
    virtual bool Backwards() const { return rightToLeft; }

private:
    Vec2 SizeMembers(const Rect& room);

    int axis;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

// From the top down.
class VerticalLayout : public LinearLayout {
public:
    // From the bottom up instead.
    bool bottomUp = false;

    VerticalLayout() : LinearLayout(1) {}

protected:
    bool Backwards() const override { return !bottomUp; }
};

// Rows of equal cells, from the top down.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    // 0 for as many as fit.
    int columns = 0;

protected:
    Vec2 ArrangeIn(const Rect& room) override;
};

// Gives an object that size whatever its anchors.
void Resize(GameObject& object, int axis, float length);
