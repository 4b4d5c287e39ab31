/*
 * Connects the panel's two buttons to the connectivity gate, and the gate's checking state back to
 * the first button.
 */
#include "GamePlay/Shared/UiInternetCheck/Ui_InternetCheck.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/Shared/GeneralManagers/GeneralManager_InternetCheck.h"

DESCRIBE(Ui_InternetCheck, Component) {
    FIELDS(button_TryAgain, button_CloseGame);
}

void Ui_InternetCheck::initialized(GeneralManager_InternetCheck& gate) {
    if (std::exchange(isInitialized, true))
        return;
    // Earlier handlers are dropped, which leaves the gate as the only receiver. CheckingChanged is
    // not cleared, so the guard above is what prevents a second subscription.
    button_TryAgain->Clicked.Clear();
    button_CloseGame->Clicked.Clear();
    button_TryAgain->Clicked.Add(&gate, &GeneralManager_InternetCheck::OnTryAgainClickedPublic);
    button_CloseGame->Clicked.Add(&gate, &GeneralManager_InternetCheck::closeGame);
    gate.CheckingChanged.Add(this, &Ui_InternetCheck::ShowChecking);
}

void Ui_InternetCheck::ShowChecking(bool isChecking) {
    button_TryAgain->SetInteractable(!isChecking);
}
