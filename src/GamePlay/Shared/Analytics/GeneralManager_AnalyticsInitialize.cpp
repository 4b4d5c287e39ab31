/*
 * Runs the analytics start-up as one coroutine, in a fixed order: providers, consent, first
 * report.
 */
#include "GamePlay/Shared/Analytics/GeneralManager_AnalyticsInitialize.h"

#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_AnalyticsInitialize, Component) {
    FIELDS(soCommand_AnalyticsRecorder);
}

Task<> GeneralManager_AnalyticsInitialize::InitializeAnalytics() {
    // The await holds back both the consent and the opening report until the providers' start-up
    // has finished.
    co_await soCommand_AnalyticsRecorder->InitializeProviders();
    Log::Info("Analytics initialized.");
    soCommand_AnalyticsRecorder->SetAnalyticsConsent(true);
    soCommand_AnalyticsRecorder->Log_GameOpened();
    Log::Info("[Analytics] Consent UI bypassed; collection enabled for initialized providers.");
}
