/*
 * Fans the game's reports out to the analytics providers. The first call of InitializeProviders
 * creates and starts them, and later callers share that task. SetAnalyticsConsent stores the
 * answer at once and passes it on after the start-up; the waiting Log methods wait for both steps
 * and then call SendToProviders, which drops events without consent and isolates each provider's
 * failure. Log_GameOpened opens the session, on which the two reports that don't wait depend.
 * analyticsProviders owns the objects, and readyProviders points at those that started.
 */
#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/Analytics/AdTraceAnalytics.h"
#include "DataAssets/Shared/Analytics/AnalyticsConfiguratioData_So.h"
#include "DataAssets/Shared/Analytics/AnalyticsForFirebase.h"
#include "DataAssets/Shared/Analytics/VantorAnalytics.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"

DESCRIBE(SoCommand_AnalyticsRecorder, SharedAsset) {
    FIELDS(soCommand_BaseSelected, analyticsConfiguratioData_So);
}

Task<> SoCommand_AnalyticsRecorder::InitializeProviders() {
    // The stored task is the guard: running the work twice would add a second set of providers and
    // send events double.
    if (!initializationTask)
        initializationTask = InitializeProvidersCoreAsync();
    return *initializationTask;
}

Task<> SoCommand_AnalyticsRecorder::InitializeProvidersCoreAsync() {
    try {
        // Provider failures are caught inside; this catches the rest, such as one from
        // CreateProviders, so that callers waiting on the shared task don't fail.
        co_await InitializeProvidersOnceAsync();
    } catch (const std::exception& error) {
        Log::Error("[Analytics] Initialization failed.\n{}", error.what());
    }
}

Task<> SoCommand_AnalyticsRecorder::InitializeProvidersOnceAsync() {
    Log::Info("[Analytics] Initialization started.");
    CreateProviders();
    for (const auto& provider : analyticsProviders) {
        Log::Info("[Analytics][{}] Initialization started.", provider->Name());
        // One try for each provider, so that a failed start doesn't keep the next from starting.
        try {
            co_await provider->Initialize();
            readyProviders.insert(provider.get());
            Log::Info("[Analytics][{}] Initialization succeeded.", provider->Name());
        } catch (const std::exception& error) {
            Log::Error("[Analytics][{}] Initialization failed; events will be skipped.\n{}", provider->Name(),
                       error.what());
        }
    }
    Log::Info("[Analytics] Initialization finished: {}/{} providers ready.", readyProviders.size(),
              analyticsProviders.size());
}

void SoCommand_AnalyticsRecorder::CreateProviders() {
    analyticsProviders.push_back(std::make_unique<VantorAnalytics>());
    // Without the configuration the list has two providers, and the finished line counts out of 2.
    if (const auto& configuration = analyticsConfiguratioData_So)
        analyticsProviders.push_back(
            std::make_unique<AdTraceAnalytics>(configuration->AdTrace_Environment, configuration->AdTrace_AppToken));
    else
        Log::Error("[Analytics][AdTraceAnalytics] Missing configuration; provider disabled.");
    analyticsProviders.push_back(std::make_unique<AnalyticsForFirebase>());
}

void SoCommand_AnalyticsRecorder::SetAnalyticsConsent(bool consent) {
    // Set before any waiting, so a withdrawal stops the next event at once, even while the
    // providers have yet to hear of it.
    hasConsent = consent;
    consentTask = ApplyConsentAsync(consent);
}

Task<> SoCommand_AnalyticsRecorder::ApplyConsentAsync(bool consent) {
    co_await InitializeProviders();
    // Not gated by consent: at a refusal hasConsent is false, and the gate would keep the
    // providers from being told.
    SendToProviders("SetConsent", [&](auto& provider) { provider.SetConsent(consent); }, /*requiresConsent=*/false);
    Log::Info("Analytics Consent: {}", FlagText(consent));
}

Task<> SoCommand_AnalyticsRecorder::StartUpAndConsent() {
    co_await InitializeProviders();
    // Waits on a copy, because SetAnalyticsConsent may replace consentTask in the meantime.
    co_await Task(consentTask);
}

// The action runs before this returns, so the callers' lambdas may capture their locals by
// reference.
void SoCommand_AnalyticsRecorder::SendToProviders(std::string_view operation, const Action& action,
                                                  bool requiresConsent) {
    // Read at sending time, so consent withdrawn while a report was waiting still holds it back.
    if (requiresConsent && !hasConsent)
        return Log::Warning("[Analytics] {} skipped: consent has not been granted.", operation);
    for (const auto& provider : analyticsProviders) {
        if (!readyProviders.contains(provider.get())) {
            Log::Warning("[Analytics][{}] {} skipped: initialization did not succeed.", provider->Name(), operation);
            continue;
        }
        try {
            action(*provider);
            // Also logged when a provider accepts an event and does nothing with it, as
            // VantorAnalytics does with GameOpened.
            Log::Info("[Analytics][{}] {} processed.", provider->Name(), operation);
        } catch (const std::exception& error) {
            Log::Error("[Analytics][{}] {} failed.\n{}", provider->Name(), operation, error.what());
        }
    }
}

Task<> SoCommand_AnalyticsRecorder::Log_GameOpened() {
    co_await StartUpAndConsent();
    // Checked after the wait, with no further wait before the flag is set, so two calls that
    // waited together count one session. Without consent nothing is counted, and a later call may
    // still succeed.
    if (!hasConsent || gameOpened)
        co_return Log::Warning("[Analytics] GameOpened skipped: no consent, no session state, or already recorded.");
    gameOpened = true;
    const AnalyticsSessionData session = sessionState.RegisterGameOpen();
    sessionState.StartSessionTimer();
    SendToProviders("GameOpened", [&](auto& provider) { provider.GameOpened(session); });
    Log::Info("Analytics: Game Opened | Session: {} | Daily: {} | Days Since Install: {}", session.SessionNumber,
              session.DailySessionNumber, session.DaysSinceInstall);
}

Task<> SoCommand_AnalyticsRecorder::Log_TutorialStepCompleted(int stepIndex, int totalTutorial) {
    co_await StartUpAndConsent();
    // Asked here and not left to SendToProviders, so that the once-only mark below isn't used up
    // when no provider could receive the step.
    if (!hasConsent || readyProviders.empty())
        co_return Log::Warning("[Analytics] TutorialStep skipped: no consent or no ready providers.");
    Log::Info("[Analytics] Log_TutorialStepCompleted called | stepIndex={} | totalTutorial={}", stepIndex,
              totalTutorial);
    // With totalTutorial 5, steps 0 to 4 go out at each call, while 5 and above share one mark:
    // after 5 is sent, a 6 is dropped.
    if (stepIndex >= totalTutorial) {
        constexpr std::string_view SentKey = "HasTutorialCompletedSent";
        if (Prefs().HasKey(SentKey))
            co_return;
        // Saved before sending, so a provider that fails isn't tried again. The key's presence is
        // what counts, not its text.
        Prefs().SetString(SentKey, "true");
        Log::Info("Analytics: Tutorial Step First&Last time (stepIndex >= totalTutorial)");
    }
    SendToProviders("TutorialStep", [&](auto& provider) { provider.TutorialStep(stepIndex); });
    Log::Info("Analytics: Tutorial Step {} logged.", stepIndex);
}

Task<> SoCommand_AnalyticsRecorder::Log_BigCompleted(Ref<TaskBunch_Big_So> big_So) {
    co_await StartUpAndConsent();
    SendToProviders("BigCompleted", [&](auto& provider) { provider.BigCompleted(big_So->name); });
    Log::Info("Analytics: Big {} completed logged.", big_So->name);
}

Task<> SoCommand_AnalyticsRecorder::Log_PlayWordGameLevelWon(int level) {
    co_await StartUpAndConsent();
    SendToProviders("PlayWordGameLevelWon", [&](auto& provider) { provider.PlayWordGameLevelWon(level); });
    Log::Info("Analytics: PlayWordGame level {} won.", level);
}

Task<> SoCommand_AnalyticsRecorder::Log_CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame,
                                                      int totalExtraWord, float percentOfCompletedExtraWord) {
    co_await StartUpAndConsent();
    SendToProviders("CloseWordGame", [&](auto& provider) {
        provider.CloseWordGame(levelNumber, gameplayTime, hasWonGame, totalExtraWord, percentOfCompletedExtraWord);
    });
    Log::Info("Analytics: CloseWordGame");
}

// Here and below, the name is taken before waiting: an upgrade may destroy the base meanwhile.
Task<> SoCommand_AnalyticsRecorder::Log_BaseSelected(Ref<Base_DataContainer> data) {
    const std::string baseName = data->BaseName;
    co_await StartUpAndConsent();
    SendToProviders("BaseSelected", [&](auto& provider) { provider.BaseSelected(baseName); });
}

Task<> SoCommand_AnalyticsRecorder::Log_UpgradeBase(Ref<Base_DataContainer> data) {
    const std::string baseName = data->BaseName;
    co_await StartUpAndConsent();
    SendToProviders("UpgradeBase", [&](auto& provider) { provider.UpgradeBase(baseName); });
}

Task<> SoCommand_AnalyticsRecorder::Log_SkipButton(Ref<EnumSo_ResourceType> resourceType) {
    co_await StartUpAndConsent();
    SendToProviders("SkipButton", [&](auto& provider) { provider.SkipButton(*resourceType); });
}

void SoCommand_AnalyticsRecorder::Log_SessionFinished() {
    if (!gameOpened)
        return Log::Info("[Analytics] SessionFinished skipped: no game session has started.");
    // Stops the timer even if consent has since been withdrawn. 0 means already stopped or no more
    // than half a second, and neither is sent.
    const int seconds = sessionState.EndSessionTimer();
    if (seconds == 0)
        return;
    // Read afresh: a session begun before midnight can end with DaysSinceInstall one higher than
    // GameOpened reported.
    const AnalyticsSessionData session = sessionState.GetCurrentData();
    SendToProviders("SessionFinished", [&](auto& provider) { provider.SessionFinished(session, seconds); });
    Log::Info("Analytics: Session Finished | Duration: {} seconds", seconds);
}

void SoCommand_AnalyticsRecorder::Log_NumberOfBaseSelected() {
    // gameOpened also means that the start-up is over, so the provider list is complete without
    // waiting.
    if (!gameOpened || !soCommand_BaseSelected)
        return Log::Info("[Analytics] NumberOfBaseSelected skipped: no started session or missing base data.");
    const int number = soCommand_BaseSelected->BaseSelectionNumber;
    SendToProviders("NumberOfBaseSelected", [&](auto& provider) { provider.NumberOfBaseSelected(number); });
}
