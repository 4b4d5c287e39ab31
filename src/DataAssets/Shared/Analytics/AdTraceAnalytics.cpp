/*
 * Turns the game's events into named events with text parameters and sends them through one
 * attribution client. Each event method pairs its operation name with a default token and hands
 * both to Track, which refuses to send before StartAdTrace has run and lets the launch's settings
 * replace the token. The operation name is therefore also the key of such a replacement, so
 * renaming one cuts it off from its setting. Initialize comes first; the inherited started flag
 * guards the rest.
 */
#include "DataAssets/Shared/Analytics/AdTraceAnalytics.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Services/LaunchSettings.h"

using fmt::to_string;

namespace {

// These are fallbacks: the keys looked up in the settings are the operation names, such as
// "TutorialStep", and not the names of these constants.
constexpr const char* GameOpenedEventToken = "tq7nvb";
constexpr const char* TutorialEventToken = "xw3jdf";
constexpr const char* BigCompletedEventToken = "mz5kcy";
constexpr const char* WordGameWonEventToken = "vf8tsn";
constexpr const char* SessionFinishedEventToken = "nc9wrk";
constexpr const char* CloseWordGameEventToken = "jy4pxh";
constexpr const char* BaseSelectedEventToken = "dv6gzm";
constexpr const char* NumberOfBaseSelectedEventToken = "sk2yfj";
constexpr const char* UpgradeBaseEventToken = "wb5nqt";
constexpr const char* SkipButtonEventToken = "zh7cxv";

} // namespace

Task<> AdTraceAnalytics::Initialize() {
    // The start is synchronous, so this task is done without having waited.
    StartAdTrace();
    co_return;
}

void AdTraceAnalytics::StartAdTrace() {
    if (started)
        return;
    // Log suppression is allowed just when the level itself is Suppress; with the default level,
    // Verbose, it is false.
    Service<AttributionClient>().Start({.appToken = appToken,
                                        .environment = environment,
                                        .allowSuppressLogLevel = logLevel == AttributionClient::LogLevel::Suppress,
                                        .logLevel = logLevel,
                                        .sendInBackground = sendInBackground,
                                        .eventBuffering = eventBuffering,
                                        .launchDeferredDeeplink = launchDeferredDeeplink});
    // Set after the call, so if Start throws, the provider stays unstarted and a later call tries
    // again.
    started = true;
}

void AdTraceAnalytics::SetConsent(bool hasConsent) {
    if (MayRun("SetConsent"))
        Service<AttributionClient>().SetTracking(hasConsent);
}

void AdTraceAnalytics::Track(const std::string& operation, const char* defaultToken, const TextParameters& parameters) {
    if (!MayRun(operation))
        return;
    const auto& tokens = Service<LaunchSettings>().analyticsEventTokens;
    // An entry wins whatever it holds. Without one for "BigCompleted", BigCompletedEventToken is
    // sent; contains is asked first because at needs the key to be present.
    Service<AttributionClient>().Track(tokens.contains(operation) ? tokens.at(operation) : defaultToken, parameters);
}

void AdTraceAnalytics::GameOpened(const AnalyticsSessionData& sessionData) {
    Track("GameOpened", GameOpenedEventToken,
          {{"session_number", to_string(sessionData.SessionNumber)},
           {"daily_session_number", to_string(sessionData.DailySessionNumber)},
           {"days_since_install", to_string(sessionData.DaysSinceInstall)},
           {"local_hour", to_string(sessionData.LocalHour)},
           {"day_of_week", to_string(sessionData.DayOfWeek)}});
}

void AdTraceAnalytics::TutorialStep(int stepIndex) {
    Track("TutorialStep", TutorialEventToken, {{"Index", to_string(stepIndex)}});
}

void AdTraceAnalytics::BigCompleted(const std::string& bigName) {
    Track("BigCompleted", BigCompletedEventToken, {{"Name", bigName}});
}

void AdTraceAnalytics::PlayWordGameLevelWon(int level) {
    Track("PlayWordGameLevelWon", WordGameWonEventToken, {{"Level", to_string(level)}});
}

void AdTraceAnalytics::CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame, int totalExtraWord,
                                     float percentOfCompletedExtraWord) {
    // The flag goes out as "True" or "False" and the floats as plain decimal text: a gameplayTime
    // of 12.5 becomes "12.5".
    Track("CloseWordGame", CloseWordGameEventToken,
          {{"levelNumber", to_string(levelNumber)},
           {"gameplayTime", to_string(gameplayTime)},
           {"hasWonGame", FlagText(hasWonGame)},
           {"totalExtraWord", to_string(totalExtraWord)},
           {"percentOfCompletedExtraWord", to_string(percentOfCompletedExtraWord)}});
}

void AdTraceAnalytics::SessionFinished(const AnalyticsSessionData& sessionData, int durationSeconds) {
    // Repeats three of the values GameOpened sends and leaves out the hour and the weekday.
    Track("SessionFinished", SessionFinishedEventToken,
          {{"duration_seconds", to_string(durationSeconds)},
           {"session_number", to_string(sessionData.SessionNumber)},
           {"daily_session_number", to_string(sessionData.DailySessionNumber)},
           {"days_since_install", to_string(sessionData.DaysSinceInstall)}});
}

void AdTraceAnalytics::BaseSelected(const std::string& baseName) {
    Track("BaseSelected", BaseSelectedEventToken, {{"BaseName", baseName}});
}

void AdTraceAnalytics::NumberOfBaseSelected(int number) {
    Track("NumberOfBaseSelected", NumberOfBaseSelectedEventToken, {{"SelectedNumber", to_string(number)}});
}

void AdTraceAnalytics::UpgradeBase(const std::string& baseName) {
    Track("UpgradeBase", UpgradeBaseEventToken, {{"upgradeBase", baseName}});
}

void AdTraceAnalytics::SkipButton(const EnumSo_ResourceType& enumSo) {
    Track("SkipButton", SkipButtonEventToken, {{"resourceName", enumSo.name}});
}
