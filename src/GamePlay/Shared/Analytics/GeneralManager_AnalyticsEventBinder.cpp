/*
 * Connects the game's event channels to the analytics recorder whenever the component is enabled.
 * Most channels go through Bind, which passes an event's payload unchanged to one recorder method.
 * The tutorial channel goes through tutorialLog instead, which also writes a log line.
 */
#include "GamePlay/Shared/Analytics/GeneralManager_AnalyticsEventBinder.h"

#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_AnalyticsEventBinder, Component) {
    FIELDS(soCommand_AnalyticsRecorder, bigCompleted, wonWordGame, tutorialStepCompleted, closedWordGame,
           baseSelected_EventSo, baseUpgraded_EventSo, skipProducingResource_EventSo);
}

// The payload types are deduced from both the event and the method pointer, so a channel paired
// with a report that takes other parameters does not compile.
template <class... Payload>
void GeneralManager_AnalyticsEventBinder::Bind(Event<Payload...>& event,
                                               Task<> (SoCommand_AnalyticsRecorder::*report)(Payload...)) {
    // The recorder is read from the field when the event fires, not when the listener is added.
    // The report's task is not awaited.
    Listen(event, [this, report](const Payload&... payload) {
        std::invoke(report, *soCommand_AnalyticsRecorder, payload...);
    });
}

void GeneralManager_AnalyticsEventBinder::OnEnabled() {
    using Recorder = SoCommand_AnalyticsRecorder;
    Bind(bigCompleted->OnCompleted, &Recorder::Log_BigCompleted);
    Bind(wonWordGame->OnWonWordGame, &Recorder::Log_PlayWordGameLevelWon);
    Listen(tutorialStepCompleted->OnCompleted, &GeneralManager_AnalyticsEventBinder::tutorialLog);
    Bind(closedWordGame->OnClosed, &Recorder::Log_CloseWordGame);
    Bind(baseSelected_EventSo->OnEvent_BaseSelected, &Recorder::Log_BaseSelected);
    Bind(baseUpgraded_EventSo->OnBaseUpgraded, &Recorder::Log_UpgradeBase);
    Bind(skipProducingResource_EventSo->OnSkip, &Recorder::Log_SkipButton);
}

void GeneralManager_AnalyticsEventBinder::tutorialLog(int stepIndex, int totalTutorial) {
    soCommand_AnalyticsRecorder->Log_TutorialStepCompleted(stepIndex, totalTutorial);
    Log::Info("tutorialLog called.");
}
