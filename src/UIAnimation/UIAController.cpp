/*
 * Opens panels in turn through a routine and closes them in one pass. OpenAll replaces the routine
 * held in opening, so two sequences do not overlap. Panels are initialised right before they open
 * or close, which gives them fresh clones.
 */
#include "UIAnimation/UIAController.h"

#include "Engine/Assets/Describe.h"
#include "UIAnimation/UIAPanel.h"

DESCRIBE(UIAnimation::UIAController, Component) {
    FIELDS(uiComponents, delayBetweenAnimations, executionMode, IsOnDisable, loop, debugMode);
    FIELDS(OnOpenEvent, OnCloseEvent, OnAllAnimationsPlayedEvent);
    OPERATIONS(OpenAll, CloseAll);
}

namespace UIAnimation {

void UIAController::OnFirstFrame() {
    if (executionMode == ExecutionMode::Start)
        OpenAll();
}

void UIAController::OnEnabled() {
    if (executionMode == ExecutionMode::OnEnable)
        OpenAll();
}

void UIAController::OnDisabled() {
    // CloseAll leaves the routine alone, so it is stopped here first; otherwise later panels could
    // still open.
    opening.Stop();
    if (IsOnDisable)
        CloseAll();
}

void UIAController::OpenAll() {
    if (debugMode)
        Log::Info("Open all animations...");
    opening.Stop();
    opening = OpenOneByOne();
    OnOpenEvent.Invoke();
}

Routine UIAController::OpenOneByOne() {
    bool waited = false;
    do {
        waited = false;
        // The routine sleeps inside this loop, so it walks a copy that changes to uiComponents
        // cannot disturb; the next round copies the list again.
        for (const Ref<UIAPanel>& panel : std::vector(uiComponents)) {
            if (!panel)
                continue;
            panel->Initialize();
            panel->Open();
            // Empty slots cost no delay: three panels and one gap at 0.5 seconds make a round of
            // 1.5.
            co_await Seconds(delayBetweenAnimations);
            waited = true;
        }
        OnAllAnimationsPlayedEvent.Invoke();
        // Rounds without a panel would follow each other within one frame for ever.
    } while (loop && waited);
}

void UIAController::CloseAll() {
    if (debugMode)
        Log::Info("Close all animations...");
    for (const Ref<UIAPanel>& panel : uiComponents) {
        if (!panel)
            continue;
        panel->Initialize();
        panel->Close();
    }
    OnCloseEvent.Invoke();
}

} // namespace UIAnimation
