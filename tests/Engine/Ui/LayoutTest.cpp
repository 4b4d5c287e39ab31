/*
 * Checks that rows cut off by a RectMask are neither laid out nor drawn, and that facts remembered
 * on objects keep up with later changes. The list tests scroll or unmask one list, then ask of
 * single rows whether they are out of view, laid out and drawn. The others move a label or add a
 * component to a box. Changes to the scene are followed by a frame, because the checks read what
 * that frame worked out.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Ui/DrawOrder.h"
#include "Engine/Ui/RectMask.h"
#include "Engine/Ui/Text.h"
#include "Support/Stage.h"

namespace {

// A list of ten rows in a window of three; each row's label is as wide as its text once it is laid out.
class ListRows : public Stage {
protected:
    ListRows() {
        // In the format string doubled braces come out as single ones and {0} becomes the row's
        // number. Each piece begins with a line break, so the rows can be appended straight after
        // "children:" in the scene below.
        std::string rows;
        for (int row = 0; row < 10; ++row)
            rows += fmt::format(R"(
                Row{0}:
                  size: [0, 100]
                  Image:
                  children:
                    Label:
                      anchor: left
                      size: [10, 40]
                      Text: {{text: "row {0}", wrap: false}}
                      ContentSizeFitter: {{fitWidth: true}})",
                                row);
        Add(Kind::Scene, R"(
Listed:
  children:
    Hud:
      Canvas:
      children:
        Window:
          size: [600, 300]
          Image:
          RectMask:
          ScrollRect: {content: Content}
          children:
            Content:
              anchor: fill-top
              VerticalLayout: {align: Top, stretch: true}
              ContentSizeFitter: {fitHeight: true}
              children:)" + rows);
        runtime->Open("Listed");
        Frames(1);
    }

    static GameObject& Row(int row) { return *Scene::FindNamed(fmt::format("Row{}", row)); }
    // The label is declared 10 wide, so a greater width shows that its ContentSizeFitter has run.
    static bool IsLaidOut(int row) { return Row(row).Child("Label")->transform.size.x > 10; }
    static bool IsDrawn(int row) {
        return std::ranges::any_of(Service<DrawOrder>().Collect(), [&](const DrawOrder::Entry* entry) {
            return entry->drawable->Owner().IsWithin(Row(row));
        });
    }
};

TEST_F(ListRows, OnlyThoseInViewAreLaidOutAndDrawn) {
    // Ten rows of 100 make 1000: rows out of view still count towards the height of the content.
    EXPECT_EQ(Scene::FindNamed("Content")->transform.size.y, 1000);
    for (const int row : {0, 2}) {
        EXPECT_FALSE(Row(row).IsOutOfView()) << row;
        EXPECT_TRUE(IsLaidOut(row) && IsDrawn(row)) << row;
    }
    // Row 3 spans 300 to 400 and the window ends at 300, so a row that only touches the edge is
    // out of view.
    for (const int row : {3, 9}) {
        EXPECT_TRUE(Row(row).IsOutOfView()) << row;
        EXPECT_FALSE(IsLaidOut(row) || IsDrawn(row)) << row;
    }
}

TEST_F(ListRows, ARowIsReadyInTheFrameInWhichItComesIntoView) {
    // Scrolled so that the ninth row shows its top half.
    Scene::FindNamed("Content")->transform.position.y += 550;
    Frames(1);
    EXPECT_TRUE(Row(0).IsOutOfView());
    // The window now shows 550 to 850: row 6 lies wholly inside, row 8 spans 800 to 900, and row 9
    // starts at 900.
    for (const int row : {6, 8}) {
        EXPECT_FALSE(Row(row).IsOutOfView()) << row;
        EXPECT_TRUE(IsLaidOut(row) && IsDrawn(row)) << row;
    }
    EXPECT_TRUE(Row(9).IsOutOfView());
}

TEST_F(ListRows, NothingIsHiddenOnceTheWindowMasksNothing) {
    Scene::FindNamed("Window")->GetComponent<RectMask>()->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(Row(9).IsOutOfView());
    EXPECT_TRUE(IsLaidOut(9) && IsDrawn(9));
}

using Remembering = Stage;

// Which objects start a pass is remembered, and an object that moves keeps its activity and enables nothing.
TEST_F(Remembering, ALabelTakenOutOfALayoutGroupStillFitsItsText) {
    Add(Kind::Scene, R"(
Moves:
  children:
    Hud:
      Canvas:
      children:
        Group:
          size: [600, 100]
          HorizontalLayout:
          children:
            Label:
              size: [10, 40]
              Text: {text: "a", wrap: false}
              ContentSizeFitter: {fitWidth: true}
        Plain:
          size: [600, 100])");
    runtime->Open("Moves");
    Frames(1);
    GameObject& label = *Scene::FindNamed("Label");
    const float narrow = label.transform.size.x;
    label.SetParent(Scene::FindNamed("Plain"));
    // This frame deals with the move by itself, so the fitter must still be found when the text
    // changes in a later one.
    Frames(1);
    label.GetComponent<Text>()->SetText("a much longer text");
    Frames(1);
    EXPECT_GT(label.transform.size.x, narrow + 100);
}

// Whether an object has a layout element is also kept on the object.
TEST_F(Remembering, ALayoutElementAddedLaterIsFollowed) {
    const Ref<GameObject> row = Spawn(R"(
Row:
  size: [600, 100]
  HorizontalLayout:
  children:
    Box: {size: [50, 50]})");
    GameObject& box = *row->Child("Box");
    // The box had no layout element until now; a remembered answer that was not refreshed would
    // leave it 50 wide.
    box.AddComponent<LayoutElement>()->preferredWidth = 80;
    Frames(1);
    EXPECT_EQ(box.transform.size.x, 80);
}

} // namespace
