#pragma once

#include "DataAssets/Shared/Analytics/IAnalyticsProvider.h"
#include "Engine/Services/AnalyticsClients.h"

// Reports to the engine's own analytics service, which is not told of sessions or of the word game's closing.
class VantorAnalytics : public IAnalyticsProvider {
public:
    std::string_view Name() const override { return "VantorAnalytics"; }
    Task<> Initialize() override;
    void SetConsent(bool hasConsent) override;
    // The same, whether or not it has started. Advertising is always denied.
    void UserConsent(bool hasConsent);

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
    void Record(std::string_view operation, const std::string& event, const TypedParameters& parameters);
};
