#include "GamePlay/BaseBuilding/Ui/Shell/Ui_CloseOnOutsideTouch.h"

#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Mark.h"

DESCRIBE(Ui_CloseOnOutsideTouch_, Component) {
    FIELDS(targetObject, cachedRectTransform, vantorEvent, soCommand_Player);
}

DESCRIBE(Ui_CloseOnOutsideTouch_OwnMark, Ui_CloseOnOutsideTouch_) {
    FIELDS(ownMark);
}

void Ui_CloseOnOutsideTouch_::OnFrame() {
    const auto& touch = Input::PrimaryTouch();
    if (!touch.pressedThisFrame || !soCommand_Player->Allowed_ClosePanelOutSideClick)
        return;
    if (IsInsideManualRects(touch.position) || IsTouchOnMark(touch.position))
        return;

    vantorEvent.Invoke();
    for (const auto& target : targetObject)
        if (target)
            target->SetActive(false);
}

bool Ui_CloseOnOutsideTouch_::IsInsideManualRects(Vec2 screenPoint) const {
    return std::ranges::any_of(cachedRectTransform, [&](const auto& rectangle) {
        return rectangle && rectangle->IsActiveInHierarchy() && ContainsScreenPoint(*rectangle, screenPoint);
    });
}

bool Ui_CloseOnOutsideTouch_::IsTouchOnMark(Vec2 screenPoint) const {
    return std::ranges::any_of(Scene::FindAll<Mark>(), [&](const auto& mark) { return mark->Covers(screenPoint); });
}

void Ui_CloseOnOutsideTouch_OwnMark::OnCreated() {
    if (!ownMark)
        ownMark = Owner().GetComponentInParent<Mark>();
}

bool Ui_CloseOnOutsideTouch_OwnMark::IsTouchOnMark(Vec2 screenPoint) const {
    return ownMark && ownMark->Covers(screenPoint);
}
