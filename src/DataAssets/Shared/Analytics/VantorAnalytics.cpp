/*
 * Passes events with typed values to the engine's analytics client through Record, which sends
 * nothing until Initialize has started the services. GameOpened, CloseWordGame and SessionFinished
 * send nothing at all; they exist because the interface demands them. SetConsent is the guarded
 * way to UserConsent, which itself doesn't look at started.
 */
#include "DataAssets/Shared/Analytics/VantorAnalytics.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"

Task<> VantorAnalytics::Initialize() {
    // A call after a successful start does nothing; a failed start leaves started false, so it can
    // be tried again.
    if (started)
        co_return;
    co_await Service<EngineAnalyticsClient>().StartServices();
    started = true;
}

void VantorAnalytics::SetConsent(bool hasConsent) {
    if (MayRun("SetConsent"))
        UserConsent(hasConsent);
}

void VantorAnalytics::UserConsent(bool hasConsent) {
    using enum EngineAnalyticsClient::Intent;
    Service<EngineAnalyticsClient>().SetConsent({.advertising = Denied, .analytics = hasConsent ? Granted : Denied});
}

void VantorAnalytics::Record(std::string_view operation, const std::string& event, const TypedParameters& parameters) {
    if (MayRun(operation))
        Service<EngineAnalyticsClient>().Record(event, parameters);
}

void VantorAnalytics::GameOpened(const AnalyticsSessionData&) {
    // Called for its warning alone; the result isn't needed.
    MayRun("GameOpened");
}

void VantorAnalytics::TutorialStep(int stepIndex) {
    // The event's name differs from the operation's here: the warning says TutorialStep, the
    // service receives TutorialIndex.
    Record("TutorialStep", "TutorialIndex", {{"Index", stepIndex}});
}

void VantorAnalytics::BigCompleted(const std::string& bigName) {
    Record("BigCompleted", "BigCompleted", {{"Name", bigName}});
}

void VantorAnalytics::PlayWordGameLevelWon(int level) {
    Record("PlayWordGameLevelWon", "PlayWordGameLevelWon", {{"Level", level}});
}

void VantorAnalytics::CloseWordGame(int, float, bool, int, float) {
    MayRun("CloseWordGame");
}

void VantorAnalytics::SessionFinished(const AnalyticsSessionData&, int) {
    MayRun("SessionFinished");
}

void VantorAnalytics::BaseSelected(const std::string& baseName) {
    Record("BaseSelected", "BaseSelected", {{"BaseSelection", baseName}});
}

void VantorAnalytics::NumberOfBaseSelected(int number) {
    Record("NumberOfBaseSelected", "NumberOfBaseSelected", {{"Number", number}});
}

void VantorAnalytics::UpgradeBase(const std::string& baseName) {
    Record("UpgradeBase", "UpgradeBase", {{"Upgrade", baseName}});
}

void VantorAnalytics::SkipButton(const EnumSo_ResourceType& enumSo) {
    Record("SkipButton", "SkipButton", {{"resourceName", enumSo.name}});
}
