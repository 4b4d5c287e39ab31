#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_SwipeDetector.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"

DESCRIBE(Ui_DockMenu_SwipeDetector, Component) {
    FIELDS(SlideUpPanel, dockMenuManager, swipeAreas, horizontalDragStartThreshold);
}

void Ui_DockMenu_SwipeDetector::OnFirstFrame() {
    rootCanvas = Canvas::RootOf(Owner());
    if (!rootCanvas)
        Log::Error("[Ui_DockMenu_SwipeDetector] Canvas was not found.");
}

void Ui_DockMenu_SwipeDetector::OnFrame() {
    if (!rootCanvas || !SlideUpPanel->IsActive()) {
        isPressed = false;
        return;
    }
    const auto& touch = Input::PrimaryTouch();
    if (touch.pressedThisFrame)
        Press(touch.position);
    if (isPressed && touch.held)
        ProcessDrag(touch.position);
    if (isPressed && touch.releasedThisFrame)
        Release();
}

void Ui_DockMenu_SwipeDetector::Press(Vec2 position) {
    isPressed = std::ranges::any_of(
        swipeAreas, [&](const SwipeArea& area) { return area.rect && ContainsScreenPoint(*area.rect, position); });
    horizontalDragActive = false;
    startPosition = lastPosition = position;
}

void Ui_DockMenu_SwipeDetector::ProcessDrag(Vec2 position) {
    lastPosition = position;
    const Vec2 distance = position - startPosition;
    if (!horizontalDragActive) {
        const Vec2 reach = glm::abs(distance);
        if (reach.x < horizontalDragStartThreshold || reach.x <= reach.y)
            return;
        horizontalDragActive = true;
        dockMenuManager->BeginHorizontalDrag();
    }
    dockMenuManager->UpdateHorizontalDrag(distance);
}

void Ui_DockMenu_SwipeDetector::Release() {
    isPressed = false;
    if (horizontalDragActive)
        dockMenuManager->EndHorizontalDrag(lastPosition - startPosition);
}
