/*
 * Feeds presses, moves and hovers into the input queue and compares the events that reach the
 * objects, in order, with one string. Target and Draggable write each event to the Journal; Heard
 * plays some frames and takes what was written since.
 */
#include "Engine/Input/Pointer.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/InputQueue.h"
#include "Support/Stage.h"

namespace {

struct Journal : std::string {};

class Target : public Component, public HoverHandler, public PressHandler, public DropHandler {
protected:
    void Note(std::string_view what) { Service<Journal>() += fmt::format("{}.{} ", Owner().name, what); }

    // A mouse that only hovers is not pressed.
    void OnPointerEnter(const PointerEvent& event) override { Note(event.pressed ? "enter" : "hover"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnDrop(const PointerEvent& event) override { Note("drop:" + event.dragged->name); }
};

class Draggable : public Target, public DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

} // namespace

DESCRIBE(Target, Component) {}
DESCRIBE(Draggable, Target) {}

namespace {

class Pointers : public Stage {
protected:
    // Screen points: seed is on the Seed graphic, plot 300 pixels to its right on the Plot
    // collider.
    static constexpr Vec2 seed{540, 960};
    static constexpr Vec2 plot{840, 960};

    Pointers() {
        // Farm's collider also covers the place of Plot, whose higher priority wins it the events.
        Spawn(R"(
Field:
  Camera:
  children:
    Farm: {layer: Selectable, Collider: {size: 20}}
    Plot: {position: [3, 0], Target: , Collider: {priority: 1, points: [[-1, 0], [0, 1], [1, 0], [0, -1]]}}
    Canvas: {Canvas: , children: {Seed: {size: 100, Image: , Draggable: }}}
)");
    }

    std::string Heard(int frames) {
        Frames(frames);
        return std::exchange(Service<Journal>(), {});
    }

    InputQueue& input = Service<InputQueue>();
};

TEST_F(Pointers, APressAndReleaseWithinOneFrameIsStillATap) {
    // Both are queued before a frame runs, and the release is held back until the frame after the
    // press.
    input.Press(0, seed);
    input.Release(0, seed);
    EXPECT_EQ(Heard(1), "Seed.enter Seed.down ");
    EXPECT_TRUE(Input::PrimaryTouch().pressedThisFrame);
    EXPECT_EQ(Heard(1), "Seed.up Seed.click Seed.exit ");
    EXPECT_TRUE(Input::PrimaryTouch().releasedThisFrame);
    EXPECT_TRUE(Pointer::IsOverUi(0));
}

TEST_F(Pointers, AGraphicIsDraggedOntoACollider) {
    input.Press(0, seed);
    input.Move(0, plot);
    input.Release(0, plot);
    // Enter and exit follow the pointer during the drag, the drop comes before the end of the
    // drag, and no click follows.
    EXPECT_EQ(Heard(3),
              "Seed.enter Seed.down Seed.exit Plot.enter Seed.begin Seed.up Plot.drop:Seed Seed.end Plot.exit ");
    EXPECT_FALSE(Pointer::IsOverUi(0));
    EXPECT_EQ(Physics::OverlapPoint({3, 0}, "Selectable")->Owner().name, "Farm");
    // The point is in the box around Plot but outside its diamond, as 0.8 + 0.8 is more than 1, so
    // Farm is the one found.
    EXPECT_EQ(Physics::OverlapPointAll({3.8, 0.8}).size(), 1U);
}

TEST_F(Pointers, ARestingMouseHoversAndGivesWayToAPress) {
    input.Point(plot);
    EXPECT_EQ(Heard(1), "Plot.hover ");
    input.Point(seed);
    EXPECT_EQ(Heard(1), "Plot.exit Seed.hover ");
    input.Press(0, seed);
    input.Release(0, seed);
    // The press ends the hover and enters anew; once it is over, the mouse hovers again.
    EXPECT_EQ(Heard(2), "Seed.exit Seed.enter Seed.down Seed.up Seed.click Seed.exit ");
    EXPECT_EQ(Heard(1), "Seed.hover ");
    input.StopPointing();
    EXPECT_EQ(Heard(2), "Seed.exit ");
}

TEST_F(Pointers, NeitherAPauseNorTheWheelClicks) {
    input.Press(0, seed);
    Heard(1);
    // The pause is over before the next frame, but the press is still given up: the object hears
    // up without a click.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    EXPECT_EQ(Heard(2), "Seed.exit Seed.up ");

    // Makes two touches that the graphic under them does not hear, and that are gone some frames
    // later.
    input.Pinch(seed, 90);
    Frames(2);
    EXPECT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Heard(10), "");
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
