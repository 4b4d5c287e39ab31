/*
 * Keeps the cards on the page in step with the tasks of the current tab. Choosing a tab clears the
 * list and fills it again, while the removal of a task only runs FollowLiveTasks, which destroys
 * the cards whose task is gone and adds the missing ones. Both paths share currentTab and cards.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskInstantiator.h"

#include <unordered_set>

#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskKinds.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/ScrollRect.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_ButtonAnimationController.h"

DESCRIBE(Ui_TaskInstantiator, Component) {
    FIELDS(allPlayersTasks, soCommand_PlayersTask, rewardOfTaskCollected_EventSo, parentOfTasks, list, uiCard_Simple,
           uiCard_Building, emptyNote, celebration);
    OPERATIONS(SpawnMain, SpawnBuilding, SpawnDailyAndSide, GenerateTask, RefreshCurrentTab);
}

void Ui_TaskInstantiator::OnEnabled() {
    SpawnMain();
    if (const auto tabs = Owner().GetComponentInChildren<Ui_ButtonAnimationController>())
        tabs->SelectButtonByIndex(0);
    Listen(soCommand_PlayersTask->TaskDestroyed, &Ui_TaskInstantiator::FollowLiveTasks);
    Listen(soCommand_PlayersTask->Booted, &Ui_TaskInstantiator::RefreshCurrentTab);
    Listen(rewardOfTaskCollected_EventSo->OnTaskCollected, [this] { celebration->Play(); });
}

void Ui_TaskInstantiator::GenerateFiltered(E_TaskTab tab) {
    currentTab = tab;
    parentOfTasks->DestroyChildren();
    // The objects were just destroyed with their parent's children, so their references go too and
    // FollowLiveTasks builds the tab from nothing.
    cards.clear();
    FollowLiveTasks();
    list->ScrollToStart();
}

void Ui_TaskInstantiator::FollowLiveTasks() {
    // Has to come before AllTasks is read, so that the cards are matched against the list as the
    // checks leave it.
    soCommand_PlayersTask->ProcessingAllTasks();
    std::unordered_set<const BaseTask*> live, shown;
    for (const Ref<BaseTask>& task : allPlayersTasks->AllTasks)
        live.insert(task.Get());
    for (const Ref<Ui_TaskCard>& card : cards)
        if (card && !live.contains(card->ShownTask().Get()))
            card->Owner().Destroy();
    // Drops the cards destroyed just above as well as those that removed themselves after a claim,
    // or emptyNote would stay hidden on their account.
    std::erase_if(cards, [](const Ref<Ui_TaskCard>& card) { return !card || card->Owner().IsDoomed(); });

    for (const Ref<Ui_TaskCard>& card : cards)
        shown.insert(card->ShownTask().Get());
    // The insert fails for a task that already has a card or is listed twice, so neither gets a
    // second one. A claimed task gets no new card, but one still playing its collect animation
    // stays while its task is listed.
    for (const Ref<BaseTask>& task : allPlayersTasks->AllTasks)
        if (BelongsToTab(*task, currentTab) && task->State != TaskState::RewardClaimed &&
            shown.insert(task.Get()).second)
            BuildCard(task);
    emptyNote->SetActive(cards.empty());
}

void Ui_TaskInstantiator::BuildCard(const Ref<BaseTask>& task) {
    const Ref<Ui_TaskCard> card =
        Instantiate(task.As<UpgradeBaseTask>() ? uiCard_Building : uiCard_Simple, parentOfTasks);
    card->Owner().name = task->name;
    card->Initialize(task);
    cards.push_back(card);
}
