#pragma once

#include <memory>
#include <optional>
#include <set>

#include "DataAssets/Shared/Analytics/IAnalyticsProvider.h"
#include "Engine/Prelude.h"

class AnalyticsConfiguratioData_So;
class Base_DataContainer;
class SoCommand_BaseSelected;
class TaskBunch_Big_So;

// The one place through which the game reports what the player does. Every report goes to each provider in turn; one
// that did not start or that throws is skipped alone, and nothing is sent without consent or sent again.
class SoCommand_AnalyticsRecorder : public SharedAsset {
public:
    Ref<SoCommand_BaseSelected> soCommand_BaseSelected;
    // Without it there is no attribution provider.
    Ref<AnalyticsConfiguratioData_So> analyticsConfiguratioData_So;

    // Starts the providers one after another. Every call gives the same step, which never fails.
    Task<> InitializeProviders();
    void SetAnalyticsConsent(bool consent);

    // These wait for the start-up and for the consent to reach the providers. Nobody needs to wait for them.
    // Counts the session and starts its timer, once in a run.
    Task<> Log_GameOpened();
    // The step that ends the tutorial is sent once in an installation.
    Task<> Log_TutorialStepCompleted(int stepIndex, int totalTutorial);
    Task<> Log_BigCompleted(Ref<TaskBunch_Big_So> big_So);
    Task<> Log_PlayWordGameLevelWon(int level);
    Task<> Log_CloseWordGame(int levelNumber, float gameplayTime, bool hasWonGame, int totalExtraWord,
                             float percentOfCompletedExtraWord);
    Task<> Log_BaseSelected(Ref<Base_DataContainer> data);
    Task<> Log_UpgradeBase(Ref<Base_DataContainer> data);
    Task<> Log_SkipButton(Ref<EnumSo_ResourceType> resourceType);

    // These two come as the game is put away, so they never wait: before the session has begun they are dropped.
    // Stops the session's timer for good.
    void Log_SessionFinished();
    void Log_NumberOfBaseSelected();

private:
    using Action = std::function<void(IAnalyticsProvider&)>;

    Task<> InitializeProvidersCoreAsync();
    Task<> InitializeProvidersOnceAsync();
    void CreateProviders();
    Task<> ApplyConsentAsync(bool consent);
    Task<> StartUpAndConsent();
    void SendToProviders(std::string_view operation, const Action& action, bool requiresConsent = true);

    std::vector<std::unique_ptr<IAnalyticsProvider>> analyticsProviders;
    std::set<const IAnalyticsProvider*> readyProviders;
    AnalyticsSessionState sessionState;
    std::optional<Task<>> initializationTask;
    Task<> consentTask;
    bool hasConsent = false;
    bool gameOpened = false;
};
