/*
 * Each frame, looks for a touch that has just begun outside the panel and closes the targets if no
 * mark covers it. NewTouchOutside does the cheap checks, and only then are marks consulted. The
 * derived class replaces just the mark test, asking one mark instead of all those in the scene.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_CloseOnOutsideTouch.h"

#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Mark.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_CloseOnOutsideTouch_, Component) {
    FIELDS(targetObject, cachedRectTransform, vantorEvent, soCommand_Player);
}

DESCRIBE(Ui_CloseOnOutsideTouch_OwnMark, Ui_CloseOnOutsideTouch_) {
    FIELDS(ownMark);
}

void Ui_CloseOnOutsideTouch_::OnFrame() {
    if (const auto touch = NewTouchOutside(); touch && !IsTouchOnAnyMark(*touch))
        Close();
}

std::optional<Vec2> Ui_CloseOnOutsideTouch_::NewTouchOutside() const {
    const auto& touch = Input::PrimaryTouch();
    // Only the frame in which the press begins counts, so a finger that slides out of the panel
    // closes nothing.
    if (!touch.pressedThisFrame || !soCommand_Player->Allowed_ClosePanelOutSideClick ||
        IsInsideManualRects(touch.position))
        return std::nullopt;
    return touch.position;
}

void Ui_CloseOnOutsideTouch_::Close() {
    vantorEvent.Invoke();
    for (const auto& target : targetObject)
        if (target)
            UIAnimation::Hide(*target);
}

bool Ui_CloseOnOutsideTouch_::IsInsideManualRects(Vec2 screenPoint) const {
    return std::ranges::any_of(cachedRectTransform, [&](const auto& rectangle) {
        // Empty entries and inactive rectangles are skipped, so a hidden rectangle does not keep
        // the panel open.
        return rectangle && rectangle->IsActiveInHierarchy() && ContainsScreenPoint(*rectangle, screenPoint);
    });
}

bool Ui_CloseOnOutsideTouch_::IsTouchOnAnyMark(Vec2 screenPoint) {
    return std::ranges::any_of(Scene::FindAll<Mark>(), [&](const auto& mark) { return mark->Covers(screenPoint); });
}

void Ui_CloseOnOutsideTouch_OwnMark::OnCreated() {
    if (!ownMark)
        ownMark = Owner().GetComponentInParent<Mark>();
}

void Ui_CloseOnOutsideTouch_OwnMark::OnFrame() {
    if (const auto touch = NewTouchOutside(); touch && !IsTouchOnOwnMark(*touch))
        Close();
}

bool Ui_CloseOnOutsideTouch_OwnMark::IsTouchOnOwnMark(Vec2 screenPoint) const {
    // With no mark set or found, this is false, and any touch outside the manual rectangles closes
    // the panel.
    return ownMark && ownMark->Covers(screenPoint);
}
