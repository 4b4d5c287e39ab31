#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ActivenessState.h"

#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/SavedSwitch.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

DESCRIBE(Ui_ActivenessState, Component) {
    FIELDS(key, soCommand_PlayerPrefs, targetObject);
    OPERATIONS(Activeness);
}

void Ui_ActivenessState::OnEnabled() {
    if (isStarted)
        showState();
}

void Ui_ActivenessState::OnFirstFrame() {
    isStarted = true;
    showState();
}

void Ui_ActivenessState::Activeness(bool state) {
    SavedSwitch::Save(*soCommand_PlayerPrefs, key, state);
    showState();
}

void Ui_ActivenessState::showState() {
    const auto tutorial = Scene::Find<GeneralManager_Tutorial>();
    if (!tutorial || !tutorial->IsRunning())
        return Log::Info("tutorial is over the{} Is active.", Owner().name);
    targetObject->SetActive(SavedSwitch::Load(*soCommand_PlayerPrefs, key).value_or(false));
}
