#pragma once

#include "Engine/Prelude.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/E_TaskTab.h"

class AllPlayersTasks;
class ParticleSystem;
class RewardOfTaskCollected_EventSo;
class ScrollRect;
class SoCommand_PlayersTask;
class Ui_TaskCard;

// The tasks page: one card for each live task of the chosen tab. It always opens on the Main tab.
class Ui_TaskInstantiator : public Component {
public:
    Ref<AllPlayersTasks> allPlayersTasks;
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<RewardOfTaskCollected_EventSo> rewardOfTaskCollected_EventSo;
    Ref<GameObject> parentOfTasks;
    Ref<ScrollRect> list;
    // The second is for upgrades.
    Ref<Ui_TaskCard> uiCard_Simple;
    Ref<Ui_TaskCard> uiCard_Building;
    // Shown while the tab has no task.
    Ref<GameObject> emptyNote;
    // Plays on every claim. It is the page's because it outlasts the card.
    Ref<ParticleSystem> celebration;

    void SpawnMain() { GenerateFiltered(E_TaskTab::Main); }
    void SpawnBuilding() { GenerateFiltered(E_TaskTab::Building); }
    void SpawnDailyAndSide() { GenerateFiltered(E_TaskTab::DailyAndSide); }
    void GenerateTask() { GenerateFiltered(currentTab); }
    void RefreshCurrentTab() { GenerateFiltered(currentTab); }
    void GenerateFiltered(E_TaskTab tab);

protected:
    void OnEnabled() override;

private:
    // Runs the engine's checks, then drops and adds cards until they match the live tasks. The others stay.
    void FollowLiveTasks();
    void BuildCard(const Ref<BaseTask>& task);

    E_TaskTab currentTab = E_TaskTab::Main;
    std::vector<Ref<Ui_TaskCard>> cards;
};
