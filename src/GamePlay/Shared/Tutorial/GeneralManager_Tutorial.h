#pragma once

#include "Engine/Prelude.h"

class SoCommand_AnalyticsRecorder;
class SoCommand_Player;

// Leads a new player through the tutorial's steps. The current step is its child, and so outlives the scenes.
class GeneralManager_Tutorial : public Component {
public:
    // The index of the current step, which is the number of steps once the tutorial is over.
    int tutorialLevel = 0;
    std::vector<Address> reference_Tutorial;
    Ref<SoCommand_Player> soCommand_Player;
    Ref<SoCommand_AnalyticsRecorder> soCommand_AnalyticsRecorder;

    // Takes up the saved step. Does nothing in development mode.
    Task<> StartTutorial();
    // Saves the next index to disk and replaces the step.
    void GoNextLevel();

    int StepCount() const { return static_cast<int>(reference_Tutorial.size()); }
    // Started, and not over yet.
    bool IsRunning() const { return started && !IsOver(); }
    bool IsOver() const { return tutorialLevel >= StepCount(); }

protected:
    void OnQuit() override;

private:
    Task<> SpawnCurrentTutorialAsync();
    void saveLevel() const;

    Ref<GameObject> previuseSpawned;
    int spawnRequestId = 0;
    bool started = false;
};
