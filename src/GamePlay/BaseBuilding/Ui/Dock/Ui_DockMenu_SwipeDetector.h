#pragma once

#include "Engine/Prelude.h"

class Canvas;
class Ui_DockMenu_Manager;

// Turns a finger that moves sideways over the open slide-up into a drag of its pages.
class Ui_DockMenu_SwipeDetector : public Component {
public:
    struct SwipeArea {
        // Only for whoever reads the content.
        std::string id;
        Ref<GameObject> rect;
        BOOST_DESCRIBE_CLASS(SwipeArea, (), (id, rect), (), ())
    };

    Ref<GameObject> SlideUpPanel;
    Ref<Ui_DockMenu_Manager> dockMenuManager;
    // Where a swipe may begin.
    std::vector<SwipeArea> swipeAreas;
    // Screen pixels.
    float horizontalDragStartThreshold = 12;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool isPressed() const { return static_cast<bool>(activeArea); }
    void Press(Vec2 position);
    void ProcessDrag(Vec2 position);
    void ResetState();

    Ref<Canvas> rootCanvas;
    // Where the finger that is down began, if in one of the areas.
    Ref<GameObject> activeArea;
    Vec2 startPosition{};
    Vec2 lastPosition{};
    bool horizontalDragActive = false;
};
