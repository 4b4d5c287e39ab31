/*
 * Places an alert at the height of the last press each time it is enabled, then plays its
 * animation. The tracker supplies the screen position and the parent canvas turns it into a local
 * one. If a step fails, the reason is logged and the target keeps its old height, but the
 * animation still plays.
 */
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_AlertPanel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScreenSpace.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Ui_Alert_PointerPositionTracker.h"

DESCRIBE(Ui_AlertPanel, Component) {
    FIELDS(animator, rectTransformTarget, targetObjects);
    OPERATIONS(CloseTargets);
}

void Ui_AlertPanel::OnCreated() {
    parentCanvas = Owner().GetComponentInParent<Canvas>();
    pointerPositionTracker = Scene::Find<Ui_Alert_PointerPositionTracker>();
}

void Ui_AlertPanel::OnEnabled() {
    SetPositionToStoredPointerY();
    animator->Play("UpgradePanelAlert_Close");
}

void Ui_AlertPanel::CloseTargets() {
    for (const auto& target : targetObjects)
        target->SetActive(false);
}

void Ui_AlertPanel::SetPositionToStoredPointerY() {
    if (!pointerPositionTracker)
        return Log::Warning("Ui_Alert_PointerPositionTracker was not found in the scene.");
    // The alert may be enabled before the tracker's own step in this frame, so the press is
    // captured now; otherwise an older position could be used.
    pointerPositionTracker->CapturePointerPressPosition();
    if (!pointerPositionTracker->HasStoredPointerPosition())
        return Log::Warning("No stored pointer position is available yet.");
    if (!parentCanvas)
        return Log::Error("Parent canvas is missing.");

    const Vec2 press = ScreenToLocal(parentCanvas->Owner(), pointerPositionTracker->LastPressedScreenPosition());
    if (!IsFinite(press))
        return Log::Warning("Failed to convert pointer screen position to canvas local position.");
    // Only the height changes; the horizontal place stays as laid out.
    rectTransformTarget->transform.position.y = press.y;
}
