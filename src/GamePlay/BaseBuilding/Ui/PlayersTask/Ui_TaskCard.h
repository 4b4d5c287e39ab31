#pragma once

#include "Engine/Prelude.h"

class BaseTask;
class Button;
class PlayAudioFromPool;
class RewardOfTaskCollected_EventSo;
class SoCommand_PlayersTask;
class Text;
class Ui_TaskCard_Animator;
class Ui_TaskCard_SetColor;

// Shows one live task and lets the player claim it. The widgets beside it show the rest.
class Ui_TaskCard : public Component {
public:
    Ref<SoCommand_PlayersTask> soCommand_TaskManager;
    Ref<RewardOfTaskCollected_EventSo> rewardOfTaskCollected_EventSo;
    Ref<Text> Text_Title;
    Ref<Button> Button_Reward;
    Ref<PlayAudioFromPool> playAudioFromPool;

    // Call it once, right after making the card.
    void Initialize(const Ref<BaseTask>& task);
    const Ref<BaseTask>& ShownTask() const { return _BaseTask; }

    void Button_ClaimReward();
    // When the collect animation has ended.
    void FinishClaimAndDestroy();

    // For a task that was completed on the card.
    void RaiseTaskCompletedEvent();
    void SaveTaskProgression();

protected:
    void OnFrame() override;

private:
    Ref<BaseTask> _BaseTask;
    Ref<Ui_TaskCard_Animator> cardAnimator;
    Ref<Ui_TaskCard_SetColor> cardColor;
    bool hasSavedDoneState = false;
};
