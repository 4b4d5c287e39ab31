/*
 * Lets a product icon be dragged over the slots and offers its product to whatever drop target
 * lies beneath. Beginning a drag raises the shared drag flags and remembers the start position;
 * each move then shifts the icon, updates the popup and makes the offers. Ending it undoes all of
 * that and puts the icon back.
 */
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourcesToProduce.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/ProductDropTarget.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerInformation.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(Ui_ResourceToMake_Drag, Component) {
    FIELDS(soCommand_UiPanels, fingerDistanceToShowInfo);
}

void Ui_ResourceToMake_Drag::OnBeginDrag(const PointerEvent&) {
    ownsDragLock = true;
    soCommand_UiPanels->IsDraggingUI = true;
    Log::Info("soCommand_UiPanels.IsDraggingUI = true;");
    SoCommand_UiPanels::setDrag(true);
    startPosition = Owner().transform.position;
    SetLifted(true);
}

void Ui_ResourceToMake_Drag::OnDrag(const PointerEvent& event) {
    // The pointer's movement is in screen units, so it is divided by the canvas scale: 10 units at
    // scale 2 move the icon by 5.
    Owner().transform.position += event.delta / Canvas::RootOf(Owner())->ScaleFactor();
    UpdatePopup();
    OfferAt(event.position);
}

void Ui_ResourceToMake_Drag::OnEndDrag(const PointerEvent&) {
    ReleaseDragLock();
    SetLifted(false);
    Owner().transform.position = startPosition;
    HidePopup();
}

void Ui_ResourceToMake_Drag::SetLifted(bool lifted) {
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // While lifted, the icon must not catch raycasts, or it would get in the way of the slots
    // under the pointer.
    group->blocksRaycasts = !lifted;
    group->alpha = lifted ? 0.7f : 1;
    // With a canvas of its own it passes over its neighbours instead of behind them.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->overrideSorting = lifted;
}

// Offers are made during the drag, not on release, and a target can receive the same one
// repeatedly. Passing false keeps a shortage from raising the alert on every move.
void Ui_ResourceToMake_Drag::OfferAt(Vec2 screenPoint) const {
    for (const Ref<GameObject>& hit : Pointer::RaycastAll(screenPoint))
        if (const Ref<ProductDropTarget> target = hit->GetComponentInParent<ProductDropTarget>())
            target->Offer(*this, false);
}

void Ui_ResourceToMake_Drag::UpdatePopup() {
    // The popup shows only near the start: with a limit of 50, a distance of 49 shows it and 50
    // hides it.
    const float dragDistance = glm::distance(startPosition, Owner().transform.position);
    if (dragDistance >= fingerDistanceToShowInfo)
        return HidePopup();
    // All the icons share one popup, so it is filled each time that it comes up.
    GameObject& popup = Information->Owner();
    if (!UIAnimation::IsOpen(popup))
        Information->ShowInfo(*ResourcesToProduce);
    UIAnimation::Show(popup);
    popup.SetWorldPosition(Owner().WorldPosition());
}

void Ui_ResourceToMake_Drag::HidePopup() {
    UIAnimation::Hide(Information->Owner());
}

void Ui_ResourceToMake_Drag::ReleaseDragLock() {
    // Only the icon that raised the flags lowers them, and only once; further calls do nothing.
    if (!std::exchange(ownsDragLock, false))
        return;
    soCommand_UiPanels->IsDraggingUI = false;
    SoCommand_UiPanels::setDrag(false);
}
