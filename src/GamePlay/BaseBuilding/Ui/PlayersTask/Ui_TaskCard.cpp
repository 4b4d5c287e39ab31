/*
 * Carries a task card from progress to done to claimed. Initialize hands the task to the widgets
 * on and below the card, OnFrame polls it for completion, and a claim plays the collect animation,
 * whose callback removes the card. Initialize has to run before the first frame, since OnFrame
 * uses the task and the fetched components unchecked.
 */
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard.h"

#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Animator.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_SetColor.h"
#include "GamePlay/Shared/Audio/PlayAudioFromPool.h"

DESCRIBE(Ui_TaskCard, Component) {
    FIELDS(soCommand_TaskManager, rewardOfTaskCollected_EventSo, Text_Title, Button_Reward, playAudioFromPool);
    OPERATIONS(Button_ClaimReward);
}

void Ui_TaskCard::Initialize(const Ref<BaseTask>& task) {
    _BaseTask = task;
    cardColor = GetComponent<Ui_TaskCard_SetColor>();
    cardAnimator = GetComponent<Ui_TaskCard_Animator>();
    for (const auto& widget : Owner().GetComponentsInChildren<Ui_TaskCard_Widget>())
        widget->Init(task);
    Text_Title->SetText(task->Title);
    Button_Reward->SetInteractable(task->IsCompleted());
}

void Ui_TaskCard::OnFrame() {
    // A card that is collecting or already claimed must not get its button enabled again below.
    if (cardAnimator->IsCollecting() || _BaseTask->State == TaskState::RewardClaimed)
        return;
    const bool isDone = _BaseTask->IsCompleted();
    Button_Reward->SetInteractable(isDone);
    if (!isDone)
        return;
    cardAnimator->PlayDone();
    cardColor->PlayDoneTweenIfNeeded();
    // The two calls above repeat every frame and guard themselves; the save has no guard of its
    // own, so this flag limits it to the first done frame.
    if (!std::exchange(hasSavedDoneState, true))
        SaveTaskProgression();
}

void Ui_TaskCard::Button_ClaimReward() {
    // A refused claim leaves the card as it was, and the button can be pressed again.
    if (!soCommand_TaskManager->ClaimReward(_BaseTask, &Owner()))
        return;
    cardColor->StopColorTweenForClaim();
    Button_Reward->SetInteractable(false);
    rewardOfTaskCollected_EventSo->Raise(_BaseTask);
    cardAnimator->PlayCollectThen([this] { FinishClaimAndDestroy(); });
    playAudioFromPool->Play();
}

void Ui_TaskCard::FinishClaimAndDestroy() {
    // A daily task may have been drawn anew since it was claimed.
    if (_BaseTask->State == TaskState::RewardClaimed)
        soCommand_TaskManager->DestroyTaskHandler(&Owner(), _BaseTask, _BaseTask->TaskType);
    else
        Owner().Destroy();
}

void Ui_TaskCard::RaiseTaskCompletedEvent() {
    soCommand_TaskManager->RaiseTaskCompleted(_BaseTask);
}

void Ui_TaskCard::SaveTaskProgression() {
    if (_BaseTask->TaskType == E_TaskType::Daily)
        soCommand_TaskManager->SaveDailyProgress();
    else
        soCommand_TaskManager->SaveProgression();
}
