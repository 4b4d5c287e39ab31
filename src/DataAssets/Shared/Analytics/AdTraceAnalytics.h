/*
 * Declares the provider for the attribution service: its settings are fixed when it is built,
 * Initialize passes them to the client, and the event methods then go through the private Track.
 * Nothing is sent before the start, since Track and SetConsent check the inherited started flag.
 */
#pragma once

#include "DataAssets/Shared/Analytics/IAnalyticsProvider.h"
#include "Engine/Services/AnalyticsClients.h"

// Reports to the attribution service, every value as text. The launch's settings may give an event another token.
class AdTraceAnalytics : public IAnalyticsProvider {
public:
    // Both values are stored until StartAdTrace passes them on, so building a provider does not
    // touch the client. The other options keep the defaults given below.
    AdTraceAnalytics(AttributionClient::Environment environment, std::string appToken)
        : environment(environment), appToken(std::move(appToken)) {}

    std::string_view Name() const override { return "AdTraceAnalytics"; }
    Task<> Initialize() override;
    void SetConsent(bool hasConsent) override;
    // Starts the client once.
    void StartAdTrace();

    void GameOpened(const AnalyticsSessionData& sessionData) override;
    void TutorialStep(int stepIndex) override;
    void BigCompleted(const std::string& bigName) override;
    void PlayWordGameLevelWon(int level) override;
    void CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame, int totalExtraWord,
                       float percentOfCompletedExtraWord) override;
    void SessionFinished(const AnalyticsSessionData& sessionData, int durationSeconds) override;
    void BaseSelected(const std::string& baseName) override;
    void NumberOfBaseSelected(int number) override;
    void UpgradeBase(const std::string& baseName) override;
    void SkipButton(const EnumSo_ResourceType& enumSo) override;

private:
    // operation is both the name in the skip warning and the key under which the settings may hold
    // another token.
    void Track(const std::string& operation, const char* defaultToken, const TextParameters& parameters);

    AttributionClient::Environment environment;
    std::string appToken;
    AttributionClient::LogLevel logLevel = AttributionClient::LogLevel::Verbose;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
};
