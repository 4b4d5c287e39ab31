/*
 * Takes a released touch and passes it to what lies under it: Interact for a plot or pen,
 * BaseSelected for a base. A tap that hits none of them leaves the target empty and does nothing.
 */
#include "GamePlay/BaseBuilding/Selection/Camera_SelectionRayCast.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Selection/Camera_BaseLongPress.h"
#include "GamePlay/BaseBuilding/Selection/TouchTarget.h"

DESCRIBE(Camera_SelectionRayCast, Component) {
    FIELDS(soCommand_UiPanels, selectableLayer);
}

void Camera_SelectionRayCast::OnFrame() {
    const Touch* tap = ReleasedTouch();
    // SuppressTapSelection keeps the release after a long press from selecting the base a second
    // time. An open panel keeps taps from reaching the village at all.
    if (!tap || Camera_BaseLongPress::SuppressTapSelection ||
        Camera_TouchController::IsSelectionBlockedByCameraGesture || BelongsToInterface(*tap) ||
        soCommand_UiPanels->IsAnyPanelActive())
        return;

    const TouchTarget target = TouchTarget::At(tap->position, selectableLayer);
    if (target.plot)
        target.plot->Interact();
    else if (target.pen)
        target.pen->Interact();
    else if (target.base)
        target.base->BaseSelected();
}
