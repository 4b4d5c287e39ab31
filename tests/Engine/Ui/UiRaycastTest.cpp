/*
 * Checks which graphics a touch meets and in what order, front first. The tests open a small scene
 * from text, raycast at points measured from the screen's centre, and compare the names of the
 * objects hit. The later ones look at what touches rest on: the draw order collected from
 * canvases, which canvas is outermost, and where a canvas lies on the screen.
 */
#include "Engine/Ui/UiRaycast.h"

#include "Engine/Render/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/DrawOrder.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Support/Stage.h"

namespace {

// Lets a touch through only where it would meet the object tagged "Hole".
class Spotlight : public Component, public RaycastFilter {
    bool TakesTouchAt(Vec2 screenPoint) override {
        // The raycast below reaches this same filter again. The inner call finds the flag already
        // set and lets the touch through, which ends the recursion and keeps this object out of
        // its own hits. The outer call then clears the flag, so the next touch starts afresh.
        if (std::exchange(looking, true))
            return false;
        const auto hits = RaycastUi(screenPoint);
        looking = false;
        return std::ranges::none_of(hits, [](const Ref<Graphic>& hit) { return hit->Owner().tag == "Hole"; });
    }

    bool looking = false;
};

class UiRaycastTest : public Stage {
protected:
    void Open(const std::string& objects) {
        // The children are indented by one space, so the objects passed in must start on a new
        // line and be indented further.
        Add(Kind::Scene, "Touched:\n children:" + objects);
        runtime->Open("Touched");
    }

    // The point is measured from the screen's centre.
    static std::string HitsAt(Vec2 point) {
        std::string names;
        for (const Ref<Graphic>& hit : RaycastUi(Service<Screen>().size / 2.0f + point))
            names += (names.empty() ? "" : " ") + hit->Owner().name;
        return names;
    }
};

TEST_F(UiRaycastTest, GivesWhatCanBeTouchedFrontFirst) {
    Open(R"(
  Popup: {Canvas: {sortingOrder: 1}, children: {Clear: {size: 100, Image: {color: "#ffffff00"}}}}
  Hud:
    Canvas:
    Image:
    children:
      Turned: {size: [600, 20], rotation: 90, Image: {}}
      Decoration: {size: 100, Image: {raycastTarget: false}}
      Disabled: {size: 100, Image: {enabled: false}}
      Inactive: {size: 100, active: false, Image: {}}
      Shrunk: {size: 100, scale: 0, Image: {}}
      Hidden: {size: 100, Canvas: {enabled: false}, Image: {}}
      Group: {CanvasGroup: {blocksRaycasts: false}, children: {Ghost: {size: 100, Image: {}}}}
  Sign: {position: [4, 0], size: 100, scale: 0.01, Canvas: {renderMode: World, sortingOrder: 9}, Image: {}}
  Eye: {position: [4, 0], Camera: {}}
)");
    // Clear is hit although its colour is fully transparent. Sign comes last despite its sorting
    // order of 9, because a world canvas lies behind those on the screen; it is at the centre
    // since Eye shares its position.
    EXPECT_EQ(HitsAt({0, 0}), "Clear Turned Hud Sign");
    // Turned by 90 degrees, the strip of 600 by 20 reaches 300 up and down but only 10 to either
    // side, so it is hit here and missed at {200, 0}.
    EXPECT_EQ(HitsAt({0, 200}), "Turned Hud");
    EXPECT_EQ(HitsAt({200, 0}), "Hud");
}

TEST_F(UiRaycastTest, MasksCutOffTouchesExceptToACanvasThatOverridesSorting) {
    Open(R"(
  Hud:
    Canvas:
    children:
      List: {size: [200, 900], RectMask: {}, children: {Row: {size: 900, Image: {}}}}
      Window:
        size: [900, 200]
        Image: {raycastTarget: false}
        Mask:
        children:
          View: {size: 900, Image: {}}
          Lifted: {size: 900, Canvas: {overrideSorting: true, sortingOrder: -1}, Image: {}}
)");
    // List lets touches through up to 100 to either side, Window up to 100 up and down. At {0,
    // 300} Window therefore cuts off View, and at {300, 0} List cuts off Row. Lifted reaches 450
    // each way and is hit at all three points, last because of its order of -1.
    EXPECT_EQ(HitsAt({0, 0}), "View Row Lifted");
    EXPECT_EQ(HitsAt({0, 300}), "Row Lifted");
    EXPECT_EQ(HitsAt({300, 0}), "View Lifted");
}

TEST_F(UiRaycastTest, AFilterMayRaycastInItsTurn) {
    Open(R"(
  Hud:
    Canvas:
    Image:
    children:
      Button: {size: 100, tag: Hole, Image: {}}
      Overlay: {anchor: fill, Image: {}}
)");
    const auto spotlight = Scene::FindNamed("Overlay")->AddComponent<Spotlight>();
    // Button reaches 50 from the centre, so the overlay gives way here and takes the touch at
    // {200, 0}.
    EXPECT_EQ(HitsAt({0, 0}), "Button Hud");
    EXPECT_EQ(HitsAt({200, 0}), "Overlay Hud");
    spotlight->SetEnabled(false);
    EXPECT_EQ(HitsAt({0, 0}), "Overlay Button Hud");
}

// Touches go by the collection of what is on canvases only, which must put them in the whole collection's order.
TEST_F(UiRaycastTest, TheCanvasesAloneAreInTheOrderOfTheWholeScene) {
    Open(R"(
  Far: {SpriteRenderer: {}}
  Village:
    children:
      House:
        position: [1, 2]
        SortingGroup: {sortingOrder: 2}
        SpriteRenderer: {}
        children:
          Door: {SpriteRenderer: {}}
          Sign: {size: 100, scale: 0.01, Canvas: {renderMode: World}, Image: {}, children: {Word: {size: 50, Image: {}}}}
      Well:
        position: [-1, 1]
        SpriteRenderer: {}
        children: {Bucket: {size: 80, scale: 0.01, Canvas: {renderMode: World, sortingOrder: 3}, Image: {}}}
      Trough: {size: 80, scale: 0.01, Canvas: {renderMode: World}, Image: {}}
  Backdrop: {Canvas: {renderMode: Camera, sortingOrder: 1}, Image: {}}
  Hud:
    Canvas:
    children:
      Bar: {size: 200, Image: {}, children: {Lifted: {size: 40, Canvas: {overrideSorting: true}, Image: {}}}}
      Later: {size: 90, active: false, Canvas: {sortingOrder: -1}, Image: {}}
  Eye: {Camera: {}}
)");
    // Both changes come after the scene has opened, so an order remembered from then would be out
    // of date: Later joins in, and Sign leaves a sorting group of order 2.
    Scene::FindNamed("Hud")->Child("Later")->SetActive(true);
    Scene::FindNamed("Sign")->SetParent(Scene::FindNamed("Well"));
    const auto touchable = [](std::span<const DrawOrder::Entry* const> order) {
        std::string names;
        for (const DrawOrder::Entry* entry : order)
            if (entry->touchable)
                names += entry->drawable->Owner().name + " ";
        return names;
    };
    // The names are copied into a string before the second collection is asked for, so the
    // comparison does not depend on the first one staying as it was.
    const std::string whole = touchable(Service<DrawOrder>().Collect());
    // Later follows Bar in spite of its -1, as its canvas does not override sorting. Lifted does,
    // so it is sorted apart from its parent Bar and comes after Later.
    EXPECT_EQ(whole, "Sign Word Trough Backdrop Bucket Bar Later Lifted ");
    EXPECT_EQ(touchable(Service<DrawOrder>().CollectOnCanvases()), whole);
    for (const DrawOrder::Entry* entry : Service<DrawOrder>().CollectOnCanvases())
        EXPECT_NE(entry->drawable->Owner().name, "Door") << "a sprite in the world needs no visit";
}

TEST_F(UiRaycastTest, AnInnerCanvasIsOutermostOnceNoCanvasIsAboveIt) {
    Open(R"(
  Hud: {Canvas: {}, children: {Panel: {children: {Moved: {Canvas: {}}, Left: {Canvas: {}}}}}}
  Frame: {Canvas: {}, children: {Kept: {Canvas: {}}}}
)");
    const auto canvas = [](const std::string& name) { return Scene::FindNamed(name)->GetComponent<Canvas>(); };
    Frames();
    for (const std::string name : {"Moved", "Left", "Kept"})
        EXPECT_FALSE(canvas(name)->IsOutermost()) << name;

    Scene::FindNamed("Moved")->SetParent(nullptr);
    // This removes only the canvas component; the object Frame stays, with Kept still below it.
    canvas("Frame")->Destroy();
    EXPECT_TRUE(canvas("Moved")->IsOutermost());
    // The other canvas goes at the end of the frame.
    Frames(2);
    EXPECT_TRUE(canvas("Kept")->IsOutermost());
    // Left is still under Hud's canvas, so the changes elsewhere must not make it outermost.
    EXPECT_FALSE(canvas("Left")->IsOutermost());
    const Vec2 screen = Service<Screen>().size;
    EXPECT_EQ(Scene::FindNamed("Kept")->transform.size, screen) << "it fits the screen itself";
}

TEST_F(UiRaycastTest, AScaledCameraCanvasCoversTheScreenFromTheMomentItIsCreated) {
    // The screen is set before the scene opens, and no frame runs before the check, so the canvas
    // must have its size and place on creation.
    Service<Screen>() = Screen::Fitting({540, 1200});
    Open(R"(
  Hud:
    Canvas: {renderMode: Camera}
    CanvasScaler: {matchWidthOrHeight: 1}
    children: {Corner: {anchor: top-right, size: 80}}
  Eye: {position: [3, -2], Camera: {orthographicSize: 5}}
)");
    const Rect corner = ScreenRect(*Scene::FindNamed("Corner"));
    // The corner of 80 measures 100 pixels, a scale of 1.25, and ends exactly at the screen's top
    // right although the camera is off the origin.
    EXPECT_LT(glm::distance(corner.min, Vec2(980, 2300)), 0.01f);
    EXPECT_LT(glm::distance(corner.max, Vec2(1080, 2400)), 0.01f);
}

} // namespace
