/*
 * Turns a finger or mouse that rests on a base into a selection with the decoration panel. OnFrame
 * begins a hold on a press, advances it while the pointer stays down and ends it otherwise. The
 * hold fires after holdDuration seconds, unless the pointer moves too far or the camera zooms
 * first. Static flags tell the tap selection and the camera how the hold stands.
 */
#include "GamePlay/BaseBuilding/Selection/Camera_BaseLongPress.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Camera/VillageTouches.h"
#include "GamePlay/BaseBuilding/Selection/BaseSelectionUiIntent.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Selection/TouchTarget.h"

DESCRIBE(Camera_BaseLongPress, Component) {
    FIELDS(holdDuration, moveCancelThreshold, selectableLayer, soCommand_UiPanels, soCommand_Player);
}

namespace {

const Touch* PressedPointer() {
    if (const Touch* touch = PressedTouch())
        return touch;
    const Touch& mouse = Input::Mouse();
    return mouse.pressedThisFrame && IsUsableTouch(mouse) ? &mouse : nullptr;
}

// Null once the pointer that began the hold has been lifted or lost.
const Touch* HeldPointer() {
    if (ReleasedTouch())
        return nullptr;
    if (IsUsableTouch(Input::PrimaryTouch()))
        return &Input::PrimaryTouch();
    if (const Fingers fingers = Fingers::Down(); fingers.count > 0)
        return &fingers[0];
    return IsUsableTouch(Input::Mouse()) ? &Input::Mouse() : nullptr;
}

// Holds the flag up for its own lifetime, so that a selection that fails does not leave it set.
struct DecorationIntent {
    DecorationIntent() { BaseSelectionUiIntent::PreferShowCosItemPanel = true; }
    ~DecorationIntent() { BaseSelectionUiIntent::PreferShowCosItemPanel = false; }
};

} // namespace

void Camera_BaseLongPress::OnFrame() {
    if (!soCommand_Player->Allowed_OpenCosPanel) {
        // Without the permission no hold goes on, and a flag left by an earlier one must not
        // swallow the next tap.
        EndHold();
        SuppressTapSelection = false;
        return;
    }
    ActiveMoveCancelThreshold = moveCancelThreshold;

    if (const Touch* pressed = PressedPointer())
        BeginHold(*pressed);
    if (const Touch* held = isHolding ? HeldPointer() : nullptr)
        AdvanceHold(held->position);
    else
        EndHold();
}

void Camera_BaseLongPress::OnDisabled() {
    EndHold();
}

void Camera_BaseLongPress::BeginHold(const Touch& touch) {
    // Cleared at the press and not at the release, because the release that follows a fired hold
    // must still find it set.
    SuppressTapSelection = false;
    const bool isBlocked = BelongsToInterface(touch) || soCommand_UiPanels->IsAnyPanelActive();
    // A blocked press, or one on a plot or pen, leaves pressedBase null, so no hold begins.
    pressedBase = isBlocked ? nullptr : TouchTarget::At(touch.position, selectableLayer).base;
    isHolding = static_cast<bool>(pressedBase);
    IsHoldInProgress = isHolding;
    longPressFired = false;
    pressStartScreenPos = touch.position;
    holdTimer = 0;
}

void Camera_BaseLongPress::AdvanceHold(Vec2 screenPos) {
    if (longPressFired)
        return;
    // With a threshold of 15, a drift of 14 pixels keeps the hold and one of 15 ends it. Moving
    // back does not resume it; that takes a new press.
    if (Camera_TouchController::IsZooming || glm::distance(screenPos, pressStartScreenPos) >= moveCancelThreshold) {
        EndHold();
        return;
    }
    holdTimer += Time::RealDelta();
    if (holdTimer >= holdDuration)
        Fire();
}

void Camera_BaseLongPress::Fire() {
    if (!pressedBase)
        return EndHold();
    longPressFired = true;
    IsHoldInProgress = false;
    // Set even if BaseSelected then refuses, so that lifting the finger does not try the same base
    // again as a tap.
    SuppressTapSelection = true;

    // Lives until the end of the method, so the flag is up while the selection is announced and
    // the panel opens.
    const DecorationIntent intent;
    if (pressedBase->BaseSelected())
        soCommand_UiPanels->Open_ShowCosItemPanel();
}

void Camera_BaseLongPress::EndHold() {
    isHolding = false;
    pressedBase = nullptr;
    IsHoldInProgress = false;
}
