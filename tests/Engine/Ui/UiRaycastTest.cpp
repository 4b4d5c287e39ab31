#include "Engine/Ui/UiRaycast.h"

#include "Engine/Render/Screen.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Support/Stage.h"

namespace {

// Lets a touch through only where it would meet the object tagged "Hole".
class Spotlight : public Component, public RaycastFilter {
    bool TakesTouchAt(Vec2 screenPoint) override {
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
    EXPECT_EQ(HitsAt({0, 0}), "Clear Turned Hud Sign");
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
    EXPECT_EQ(HitsAt({0, 0}), "Button Hud");
    EXPECT_EQ(HitsAt({200, 0}), "Overlay Hud");
    spotlight->SetEnabled(false);
    EXPECT_EQ(HitsAt({0, 0}), "Overlay Button Hud");
}

TEST_F(UiRaycastTest, AScaledCameraCanvasCoversTheScreenFromTheMomentItIsCreated) {
    Service<Screen>() = Screen::Fitting({540, 1200});
    Open(R"(
  Hud:
    Canvas: {renderMode: Camera}
    CanvasScaler: {matchWidthOrHeight: 1}
    children: {Corner: {anchor: top-right, size: 80}}
  Eye: {position: [3, -2], Camera: {orthographicSize: 5}}
)");
    const Rect corner = ScreenRect(*Scene::FindNamed("Corner"));
    EXPECT_LT(glm::distance(corner.min, Vec2(980, 2300)), 0.01f);
    EXPECT_LT(glm::distance(corner.max, Vec2(1080, 2400)), 0.01f);
}

} // namespace
