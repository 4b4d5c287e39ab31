/*
 * Forwards the engine's pause and quit callbacks to the recorder, one report for each.
 */
#include "GamePlay/Shared/Analytics/GeneralManager_AnalyticsSessionLifecycle.h"

#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_AnalyticsSessionLifecycle, Component) {
    FIELDS(soCommand_AnalyticsRecorder);
}

// Resuming reports nothing, and each further pause in the same run calls the session report again.
void GeneralManager_AnalyticsSessionLifecycle::OnPaused(bool paused) {
    if (paused)
        soCommand_AnalyticsRecorder->Log_SessionFinished();
}

void GeneralManager_AnalyticsSessionLifecycle::OnQuit() {
    soCommand_AnalyticsRecorder->Log_NumberOfBaseSelected();
}
