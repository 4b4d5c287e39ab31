/*
 * Sends the game's events to Firebase Analytics with their values kept as numbers or text.
 * Initialize checks the dependencies, then opens the default app, and throws if either fails,
 * which is how the recorder learns to leave this provider out. SetConsent and LogEvent both ask
 * MayRun first, so until the app is open they do no more than log a warning. The event methods
 * just choose the names.
 */
#include "DataAssets/Shared/Analytics/AnalyticsForFirebase.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"

Task<> AnalyticsForFirebase::Initialize() {
    auto& client = Service<MobileAnalyticsClient>();
    // Must finish before OpenDefaultApp, which is reached only when the status is Available.
    const auto status = co_await client.CheckAndFixDependencies();
    if (status != MobileAnalyticsClient::DependencyStatus::Available) {
        // Cleared so that a repeated Initialize that fails also stops the events that an earlier
        // success had allowed.
        started = false;
        const char* statusName = boost::describe::enum_to_string(status, "unknown");
        Log::Error("Firebase dependencies are not available: {}", statusName);
        // Thrown as well as logged: the recorder catches it and skips this provider while the
        // others go on.
        throw std::runtime_error(fmt::format("Firebase dependencies unavailable: {}", statusName));
    }
    // The result becomes the flag before the check, so when the app can't be opened, started is
    // already false as the exception leaves.
    started = client.OpenDefaultApp();
    if (!started)
        throw std::runtime_error("Firebase DefaultInstance could not be created.");
    Log::Info("[Analytics][AnalyticsForFirebase] Firebase app ready.");
}

void AnalyticsForFirebase::SetConsent(bool hasConsent) {
    if (!MayRun("SetConsent"))
        return;
    // Switches the client's own collection. Events are not held back here afterwards; the recorder
    // does that when consent is missing.
    Service<MobileAnalyticsClient>().SetCollectionEnabled(hasConsent);
    Log::Info("Firebase Analytics collection enabled: {}", FlagText(hasConsent));
}

// operation is the name for the warning; event is the name the service receives.
void AnalyticsForFirebase::LogEvent(std::string_view operation, const std::string& event,
                                    const TypedParameters& parameters) {
    if (MayRun(operation))
        Service<MobileAnalyticsClient>().LogEvent(event, parameters);
}

void AnalyticsForFirebase::GameOpened(const AnalyticsSessionData& sessionData) {
    LogEvent("GameOpened", "game_opened",
             {{"session_number", sessionData.SessionNumber},
              {"daily_session_number", sessionData.DailySessionNumber},
              {"days_since_install", sessionData.DaysSinceInstall},
              {"local_hour", sessionData.LocalHour},
              {"day_of_week", sessionData.DayOfWeek}});
}

void AnalyticsForFirebase::TutorialStep(int stepIndex) {
    LogEvent("TutorialStep", "tutorial_step", {{"step_index", stepIndex}});
}

void AnalyticsForFirebase::BigCompleted(const std::string& bigName) {
    LogEvent("BigCompleted", "big_completed", {{"big_name", bigName}});
}

void AnalyticsForFirebase::PlayWordGameLevelWon(int level) {
    LogEvent("PlayWordGameLevelWon", "word_game_level_won", {{"level", level}});
}

void AnalyticsForFirebase::CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame, int totalExtraWord,
                                         float percentOfCompletedExtraWord) {
    // The flag goes as a number: a won game gives has_won_game 1, any other 0.
    LogEvent("CloseWordGame", "close_word_game",
             {{"level_number", levelNumber},
              {"gameplay_time", gameplayTime},
              {"has_won_game", hasWonGame ? 1 : 0},
              {"total_extra_word", totalExtraWord},
              {"percent_completed_extra_word", percentOfCompletedExtraWord}});
}

void AnalyticsForFirebase::SessionFinished(const AnalyticsSessionData& sessionData, int durationSeconds) {
    LogEvent("SessionFinished", "session_finished",
             {{"duration_seconds", durationSeconds},
              {"session_number", sessionData.SessionNumber},
              {"daily_session_number", sessionData.DailySessionNumber},
              {"days_since_install", sessionData.DaysSinceInstall}});
}

void AnalyticsForFirebase::BaseSelected(const std::string& baseName) {
    LogEvent("BaseSelected", "base_selected", {{"base_name", baseName}});
}

void AnalyticsForFirebase::NumberOfBaseSelected(int number) {
    LogEvent("NumberOfBaseSelected", "number_of_base_selected", {{"selected_number", number}});
}

void AnalyticsForFirebase::UpgradeBase(const std::string& baseName) {
    LogEvent("UpgradeBase", "upgrade_base", {{"base_name", baseName}});
}

void AnalyticsForFirebase::SkipButton(const EnumSo_ResourceType& enumSo) {
    LogEvent("SkipButton", "skip_button", {{"resource_name", enumSo.name}});
}
