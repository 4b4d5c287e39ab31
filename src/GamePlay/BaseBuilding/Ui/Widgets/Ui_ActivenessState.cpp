/*
 * Applies the saved switch to targetObject while a running tutorial is found; otherwise it only
 * logs.
 */
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ActivenessState.h"

#include "Engine/Assets/Describe.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(Ui_ActivenessState, SavedSwitch) {
    FIELDS(targetObject);
    OPERATIONS(Activeness);
}

void Ui_ActivenessState::OnEnabled() {
    // An enabling before the first frame is skipped, as OnFirstFrame does the showing then.
    if (isStarted)
        showState();
}

void Ui_ActivenessState::OnFirstFrame() {
    isStarted = true;
    showState();
}

void Ui_ActivenessState::Activeness(bool state) {
    // Saved first, because showState reads the value back.
    Save(state);
    showState();
}

void Ui_ActivenessState::showState() {
    const auto tutorial = Scene::Find<GeneralManager_Tutorial>();
    if (!tutorial || !tutorial->IsRunning())
        return Log::Info("tutorial is over the{} Is active.", Owner().name);
    targetObject->SetActive(Load().value_or(false));
}
