/*
 * Polls the primary touch each frame and passes sideways drags to the dock menu manager. Press
 * records where the finger came down and in which area, ProcessDrag decides when the movement
 * counts as a drag, and release ends it and clears the state. The manager gets Begin once, then
 * Update with the whole distance from the start.
 */
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_SwipeDetector.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"

DESCRIBE(Ui_DockMenu_SwipeDetector, Component) {
    FIELDS(SlideUpPanel, dockMenuManager, swipeAreas, horizontalDragStartThreshold);
}

namespace {

std::optional<Vec2> TryGetPointerDown() {
    const auto& touch = Input::PrimaryTouch();
    return touch.pressedThisFrame ? std::optional(touch.position) : std::nullopt;
}

std::optional<Vec2> TryGetPointerPosition() {
    const auto& touch = Input::PrimaryTouch();
    return touch.held ? std::optional(touch.position) : std::nullopt;
}

// Also when the finger is lost, as when the game is paused under it: the pages must not stay where it left them.
bool TryGetPointerUp() {
    const auto& touch = Input::PrimaryTouch();
    return touch.releasedThisFrame || touch.phase == TouchPhase::Canceled;
}

} // namespace

void Ui_DockMenu_SwipeDetector::OnFirstFrame() {
    rootCanvas = Canvas::RootOf(Owner());
    if (!rootCanvas)
        Log::Error("[Ui_DockMenu_SwipeDetector] Canvas was not found.");
}

void Ui_DockMenu_SwipeDetector::OnFrame() {
    if (!rootCanvas || !SlideUpPanel->IsActive())
        return ResetState();
    // Press comes before the drag check, so a new touch is measured from its own start and not
    // from the previous one.
    if (const auto position = TryGetPointerDown())
        Press(*position);
    if (const auto position = TryGetPointerPosition(); position && isPressed())
        ProcessDrag(*position);
    if (!TryGetPointerUp())
        return;
    if (horizontalDragActive)
        dockMenuManager->EndHorizontalDrag(lastPosition - startPosition);
    ResetState();
}

void Ui_DockMenu_SwipeDetector::Press(Vec2 position) {
    // The first matching area wins, and entries without a rect are skipped. A press outside them
    // all leaves activeArea empty, so isPressed stays false and that finger never starts a drag.
    const auto found = std::ranges::find_if(
        swipeAreas, [&](const SwipeArea& area) { return area.rect && ContainsScreenPoint(*area.rect, position); });
    activeArea = found != swipeAreas.end() ? found->rect : nullptr;
    horizontalDragActive = false;
    startPosition = lastPosition = position;
}

void Ui_DockMenu_SwipeDetector::ProcessDrag(Vec2 position) {
    lastPosition = position;
    const Vec2 distance = position - startPosition;
    if (!horizontalDragActive) {
        const Vec2 reach = glm::abs(distance);
        // Sideways movement must reach the threshold and exceed the vertical. With a threshold of
        // 12, a reach of (15, 20) is not yet a drag, but (25, 20) is, as the test repeats until it
        // passes.
        if (reach.x < horizontalDragStartThreshold || reach.x <= reach.y)
            return;
        horizontalDragActive = true;
        dockMenuManager->BeginHorizontalDrag();
    }
    dockMenuManager->UpdateHorizontalDrag(distance);
}

void Ui_DockMenu_SwipeDetector::ResetState() {
    activeArea = nullptr;
    horizontalDragActive = false;
    startPosition = lastPosition = {};
}
