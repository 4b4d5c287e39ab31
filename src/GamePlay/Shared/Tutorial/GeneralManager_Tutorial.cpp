/*
 * Keeps one index, tutorialLevel, and swaps the spawned step whenever it moves. StartTutorial
 * reads the index from the preferences and GoNextLevel writes it back; both then call
 * SpawnCurrentTutorialAsync. That releases the old step, loads the new one and hands it a pointer
 * to this manager.
 */
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"

#include "DataAssets/Shared/Analytics/SoCommand_AnalyticsRecorder.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/Shared/AssetLoader/LoadAsset_Addressable.h"
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"

namespace {

constexpr std::string_view levelKey = "tutorialLevel";

} // namespace

DESCRIBE(GeneralManager_Tutorial, Component) {
    FIELDS(tutorialLevel, reference_Tutorial, soCommand_Player, soCommand_AnalyticsRecorder);
}

Task<> GeneralManager_Tutorial::StartTutorial() {
    if (soCommand_Player->DevelopmentMode)
        co_return;
    started = true;
    // The list may have become shorter since the save: with 5 steps, a saved 7 becomes 5, which
    // counts as over.
    tutorialLevel = std::clamp(Prefs().GetInt(levelKey, tutorialLevel), 0, StepCount());
    co_await SpawnCurrentTutorialAsync();
}

void GeneralManager_Tutorial::GoNextLevel() {
    if (IsOver())
        return;
    ++tutorialLevel;
    saveLevel();
    SpawnCurrentTutorialAsync();
}

// A finished step is for good: a game that is killed later starts at the next one.
void GeneralManager_Tutorial::saveLevel() const {
    Prefs().SetInt(levelKey, tutorialLevel);
    Prefs().Flush();
}

void GeneralManager_Tutorial::OnQuit() {
    if (IsOver())
        soCommand_AnalyticsRecorder->Log_TutorialStepCompleted(tutorialLevel, StepCount());
}

Task<> GeneralManager_Tutorial::SpawnCurrentTutorialAsync() {
    const int request = ++spawnRequestId;
    LoadAsset_Addressable::ReleaseInstance(std::exchange(previuseSpawned, nullptr));
    if (IsOver() || !reference_Tutorial[tutorialLevel])
        co_return;

    const Ref<GameObject> step =
        co_await LoadAsset_Addressable::InstantiateAsync(reference_Tutorial[tutorialLevel], &Owner());
    // Another call may have run during the load. If request is 1 and spawnRequestId is 2 by now,
    // this instance is stale and is released, or it would stand beside the newer step.
    if (request != spawnRequestId) {
        LoadAsset_Addressable::ReleaseInstance(step);
    } else if (step) {
        previuseSpawned = step;
        step->GetComponent<Tutorial_ShowDialogues>()->generalManager_Tutorial = this;
    }
}
