#pragma once

#include <string>
#include <string_view>

#include "DataAssets/Shared/Analytics/AnalyticsSessionState.h"
#include "Engine/Core/Task.h"

class EnumSo_ResourceType;

// Puts the game's events into the terms of one analytics service. Until it has started it only warns; after that, its
// client's errors pass through it.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    // What the log calls it.
    virtual std::string_view Name() const = 0;

    // Fails when the service cannot be started.
    virtual Task<> Initialize() = 0;
    virtual void SetConsent(bool hasConsent) = 0;

    virtual void GameOpened(const AnalyticsSessionData& sessionData) = 0;
    virtual void TutorialStep(int stepIndex) = 0;
    virtual void BigCompleted(const std::string& bigName) = 0;
    virtual void PlayWordGameLevelWon(int level) = 0;
    virtual void CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame, int totalExtraWord,
                               float percentOfCompletedExtraWord) = 0;
    virtual void SessionFinished(const AnalyticsSessionData& sessionData, int durationSeconds) = 0;
    virtual void BaseSelected(const std::string& baseName) = 0;
    virtual void NumberOfBaseSelected(int number) = 0;
    virtual void UpgradeBase(const std::string& baseName) = 0;
    virtual void SkipButton(const EnumSo_ResourceType& enumSo) = 0;

protected:
    // False, with a warning, until it has started.
    bool MayRun(std::string_view operation) const;

    bool started = false;
};

// How the services and their log lines spell a flag.
constexpr const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}
