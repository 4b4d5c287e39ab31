/*
 * Lets two buttons leave the word game through the same Leave, with the win event swapping them:
 * Ui_Exit hides its button when the event comes, and Ui_LeaveWordGameAfterWin shows its own.
 */
#include "GamePlay/WordGame/Visit/WordGameExits.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(WordGameExit, VisitReporter) {
    FIELDS(soCommand_SceneManager, eventSo_WonWordGame);
}

DESCRIBE(Ui_Exit, WordGameExit) {
    FIELDS(gmExitButton);
    OPERATIONS(Button_Exit);
}

DESCRIBE(Ui_LeaveWordGameAfterWin, WordGameExit) {
    FIELDS(gmButton);
    OPERATIONS(Button_Leave);
}

void WordGameExit::Leave() const {
    // Reported before the load is asked for, so the event is raised while this scene is still
    // there.
    ReportVisit();
    soCommand_SceneManager->LoadScene(soCommand_SceneManager->key_Basebuilding1Scene,
                                      SoCommand_SceneManager::E_LoadingType::Slider);
}

void Ui_Exit::OnEnabled() {
    Listen(eventSo_WonWordGame->OnWonWordGame, &Ui_Exit::deactiveExitButton);
}

void Ui_Exit::Button_Exit() {
    Leave();
    Log::Info("Button_Exit");
}

void Ui_LeaveWordGameAfterWin::OnEnabled() {
    Listen(eventSo_WonWordGame->OnWonWordGame, &Ui_LeaveWordGameAfterWin::activeLeaveButton);
}

void Ui_LeaveWordGameAfterWin::Button_Leave() {
    Leave();
    Log::Info("Button_Leave");
}
