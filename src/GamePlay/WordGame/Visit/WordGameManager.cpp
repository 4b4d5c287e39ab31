/*
 * Keeps the visit's play time in the shared states and sends the outcome as one event.
 * WordGameManager writes the time each frame, and ReportVisit, which the exit buttons also
 * inherit, reads it from there.
 */
#include "GamePlay/WordGame/Visit/WordGameManager.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(VisitReporter, Component) {
    FIELDS(wordGameLevel_So, soCommand_WordGameStates, eventSo_ClosedWordGame);
}

DESCRIBE(WordGameManager, VisitReporter) {}

void VisitReporter::ReportVisit() const {
    const SoCommand_WordGameStates& visit = *soCommand_WordGameStates;
    eventSo_ClosedWordGame->Raise(wordGameLevel_So->GetLevel(), static_cast<float>(visit.WordGamePlayTime),
                                  visit.HasWin, visit.ExtraWordNumber,
                                  static_cast<float>(visit.CalculateExtraWordPercent()));
}

void WordGameManager::gameTimeRecord() {
    // The sum stays in a float, since adding a frame of 0.016 to the whole-number field would be
    // cut back to 0 each time.
    gamePlayTime += Time::Delta();
    soCommand_WordGameStates->WordGamePlayTime = static_cast<int>(gamePlayTime);
}
