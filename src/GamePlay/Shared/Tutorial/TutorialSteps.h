#pragma once

#include "GamePlay/Shared/Tutorial/TutorialStep.h"

class BaseTask;
class EventSo_SmallCompleted;
class NoEnoughAlertOpened_EventSo;
class PlayerResources_SO;
class SoCommand_PlayersTask;
class SoCommand_UiPanels;
class TaskBunch_Small_So;

// The homecoming. It is only talk.
class Tutorial_OnFarmUpgrade_1 : public TutorialStep {
protected:
    void Begin() override { ShowAfterFirstLook(); }

private:
    Routine ShowAfterFirstLook();
};

// A look around the village, which ends with selecting the farm.
class Tutorial_OnGameStart_2 : public TutorialStep {
protected:
    void Begin() override;
    void OnPage(std::string_view name) override;

private:
    Ref<GameObject> pointer;
};

// Sowing. It ends with the drag that has sown something, or at once when something is growing already.
class Tutorial_OnPlantingFarm_3 : public TutorialStep {
public:
    Ref<EnumSo_ResourceType> wheet;

protected:
    void Begin() override;
    void OnAfterFrame() override;
};

// The storeroom and the inventory page, while the wheat grows.
class Tutorial_OnCollectingFarm_4 : public TutorialStep {
public:
    Ref<SoCommand_UiPanels> soCommand_UiPanels;

protected:
    void Begin() override;
    void OnPage(std::string_view name) override;
};

// Shows itself once wheat is ripe, and is passed over when none is growing.
class Tutorial_OnWheetReadyToCollect_5 : public TutorialStep {
public:
    Ref<EnumSo_ResourceType> wheet;

protected:
    void Begin() override {}
    void Wait() override;
};

// Sees the first harvest in, then leads to the tasks.
class Tutorial_OnRepairBridge_6 : public TutorialStep {
public:
    Ref<Tutorial_Animation> tutorial_Animation_Harvest;
    Ref<EnumSo_ResourceType> wheet;
    Ref<PlayerResources_SO> playerResources_SO;

protected:
    void Begin() override {}
    void Wait() override;
    void OnPage(std::string_view name) override;
};

// Leads through paying for and claiming the one task of its bunch, then to the carpentry.
class Tutorial_TaskSmallCompleted_7 : public TutorialStep {
public:
    Ref<TaskBunch_Small_So> taskBunch_Small_So;
    // Points at the buttons of the task's card, which its own pointer leads to.
    Ref<Tutorial_Animation> tutorial_Animation_Card;
    // Laid over the task's card to light it: marking the card itself would let all its buttons be pressed.
    Ref<GameObject> cardLight;
    Ref<EventSo_SmallCompleted> eventSo_SmallCompleted;
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<PlayerResources_SO> playerResources_SO;

protected:
    void OnEnabled() override;
    void Begin() override;
    void Wait() override;
    void OnPage(std::string_view name) override;

private:
    void OnSmallCompleted(const Ref<TaskBunch_Small_So>& bunch);
    void MakeAffordable(const BaseTask& task) const;
};

// A plank is refused for want of motivation, which the word game gives.
class Tutorial_NoEnoughAlert_8 : public TutorialStep {
public:
    Ref<Tutorial_Animation> tutorial_Animation_DragWheet;
    Ref<EnumSo_ResourceType> woodPlank;
    float motivationArrowYOffset = 0;
    Ref<NoEnoughAlertOpened_EventSo> noEnoughAlertOpened_EventSo;
    Ref<SoCommand_UiPanels> soCommand_UiPanels;
    Ref<PlayerResources_SO> playerResources_SO;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;
    void Begin() override;
    void Wait() override;
    void OnPage(std::string_view name) override;

private:
    void OnAlert();
    Routine ShowAfterAlert();
    void PointAtMotivation();

    Routine showing;
};
