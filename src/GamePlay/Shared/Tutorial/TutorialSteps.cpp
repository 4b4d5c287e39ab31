/*
 * Scripts eight lessons on top of TutorialStep. Begin shows the box, closes the step or leaves it
 * waiting; while it waits, Wait looks at the scene each frame until the box may come, and OnPage
 * answers the named pages by lighting, offering or pointing at something. The steps hand nothing
 * to each other: they read plots, slots, tasks and stocks afresh, so a restart can land on one
 * whose work is partly done. The helpers at the top turn that state into an object to point at, or
 * an empty reference.
 */
#include "GamePlay/Shared/Tutorial/TutorialSteps.h"

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard.h"
#include "GamePlay/BaseBuilding/Ui/PlayersTask/Ui_TaskCard_Spend.h"
#include "GamePlay/Shared/Tutorial/TutorialTargets.h"
#include "GamePlay/Shared/Tutorial/Tutorial_Animation.h"
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"

namespace {

// Positions for TutorialTargets::DockButton, so the order must follow the dock from the left:
// InventoryButton is 1, the second button.
enum DockButtonIndex { TasksButton, InventoryButton, WordGameButton };

// The farm is used unchecked, so call this only while the village is loaded. The list belongs to
// the farm and must not outlive it.
const std::vector<Ref<FarmConfig>>& Plots() {
    return TutorialTargets::Farm()->GetComponent<Base_ResourceMaker_Farm>()->FarmConfigs;
}

// Goes in list order and gives the object of the first plot that passes, or an empty reference
// when none does.
template <class Test>
Ref<GameObject> FirstPlot(Test test) {
    for (const Ref<FarmConfig>& plot : Plots())
        if (test(*plot))
            return &plot->Farm_ResourceMaker->Owner();
    return nullptr;
}

bool IsAnythingSown() {
    return static_cast<bool>(FirstPlot([](const FarmConfig& plot) { return !plot.IsFree(); }));
}

// Growing and ripe plots both count. While wheat is still growing this finds a plot and RipePlot
// finds none, and step 5 tells "wait" from "pass over" by that difference.
Ref<GameObject> PlotWith(const Ref<EnumSo_ResourceType>& crop) {
    return FirstPlot([&](const FarmConfig& plot) { return plot.enumSo_ResourceType == crop; });
}

Ref<GameObject> RipePlot(const Ref<EnumSo_ResourceType>& crop) {
    return FirstPlot([&](const FarmConfig& plot) { return plot.enumSo_ResourceType == crop && plot.IsReady(); });
}

// A tap harvests only on the selected farm. While the player may select nothing, this opens no panel.
void ReadyFarmForHarvest() {
    TutorialTargets::Farm()->GetComponent<Base_Selectable>()->BaseSelected();
}

// What brings a spend task nearer to its end; empty once it is claimed.
Ref<GameObject> NextButtonOf(const Ref<BaseTask>& task) {
    if (task->State == TaskState::RewardClaimed)
        return nullptr;
    // A card that shows some other task counts as no card, so the player is led through the dock
    // again. For a task in progress the answers run: dock button, spend button on the card, reward
    // button once completed, then nothing once claimed.
    const auto card = Scene::Find<Ui_TaskCard>();
    if (!card || card->ShownTask() != task)
        return TutorialTargets::DockButton(TasksButton);
    if (task->State == TaskState::Completed)
        return &card->Button_Reward->Owner();
    return &card->GetComponent<Ui_TaskCard_Spend>()->button_Spend->Owner();
}

} // namespace

// ---- 1

DESCRIBE(Tutorial_OnFarmUpgrade_1, TutorialStep) {}

Routine Tutorial_OnFarmUpgrade_1::ShowAfterFirstLook() {
    co_await Seconds(0.5f);
    // The state may have changed during the pause, so it is asked for again before the box is
    // shown.
    if (IsWaiting())
        Show();
}

// ---- 2

DESCRIBE(Tutorial_OnGameStart_2, TutorialStep) {}

void Tutorial_OnGameStart_2::Begin() {
    // The finger would invite a tap that the shield takes, so it waits for its page.
    pointer = Point(TutorialTargets::Farm(), false);
    pointer->SetActive(false);
    Show();
}

void Tutorial_OnGameStart_2::OnPage(std::string_view name) {
    if (name != "OfferFarm")
        return;
    // Up to this page the shield has taken every touch. The finger appears together with the offer
    // that lets the farm be tapped.
    pointer->SetActive(true);
    Offer({TutorialTargets::Farm()});
}

// ---- 3

DESCRIBE(Tutorial_OnPlantingFarm_3, TutorialStep) {
    FIELDS(wheet);
}

void Tutorial_OnPlantingFarm_3::Begin() {
    // After a restart the sowing may be done already; the step then closes without showing a page.
    if (IsAnythingSown())
        return Pager().CloseTutrial();
    Show();
    Log::Info("Tutorial 3");
}

// The drag has to be offered while the box is up, and Wait stops once the box is shown, so the
// work is done here instead.
void Tutorial_OnPlantingFarm_3::OnAfterFrame() {
    // This runs before the step has begun and while the closed box is still leaving too, and must
    // do nothing then.
    if (!HasBegun() || Pager().IsClosed())
        return;
    const bool isTouching = Input::PrimaryTouch().held;
    // Something may be sown while the finger is still down. The step ends only after it lifts, so
    // that it does not close in the middle of a drag.
    if (!isTouching && IsAnythingSown()) {
        Pager().CloseTutrial();
        return Log::Info("endThisTutorial");
    }
    OfferDrag(TutorialTargets::Farm(), wheet);
    // The box is hidden for as long as a finger is down, and comes back if the drag has sown
    // nothing.
    Visual().SetActive(!isTouching);
}

// ---- 4

DESCRIBE(Tutorial_OnCollectingFarm_4, TutorialStep) {
    FIELDS(soCommand_UiPanels);
}

void Tutorial_OnCollectingFarm_4::Begin() {
    // The flag lives in a shared object, so it is reset here and not taken as it was left.
    soCommand_UiPanels->IsDraggingUI = false;
    Show();
    Log::Info("Tutorial 4");
}

void Tutorial_OnCollectingFarm_4::OnPage(std::string_view name) {
    if (name == "Storeroom") {
        // Lit but not offered: the shield stays up, and a tap on the storeroom does nothing.
        Spotlight({TutorialTargets::Storeroom()});
    } else if (name == "OfferInventory") {
        OfferDockButton(InventoryButton, {25, 100});
    } else if (name == "InInventory") {
        // The inventory button has done its part, so its pointer and light go before the box moves
        // over the page.
        Withdraw();
        RaiseBoxOverPage();
    } else if (name == "BackToTheFarm") {
        LowerBox();
    }
}

// ---- 5

DESCRIBE(Tutorial_OnWheetReadyToCollect_5, TutorialStep) {
    FIELDS(wheet);
}

void Tutorial_OnWheetReadyToCollect_5::Wait() {
    // No wheat at all means that it was harvested already or never sown. Waiting would then have
    // no end, so the step closes.
    if (!PlotWith(wheet))
        return Pager().CloseTutrial();
    const Ref<GameObject> ripe = RipePlot(wheet);
    if (!ripe)
        return;

    ReadyFarmForHarvest();
    // Every plot is offered, though the finger marks only the first ripe one, so the spotlight
    // does not swallow a touch on its neighbours.
    Targets plots;
    for (const Ref<FarmConfig>& plot : Plots())
        plots.emplace_back(&plot->Farm_ResourceMaker->Owner());
    Offer(plots);
    Point(ripe, true);
    // Showing the box ends the calls to Wait, so the offer and the pointer above are made once.
    Show();
}

// ---- 6

DESCRIBE(Tutorial_OnRepairBridge_6, TutorialStep) {
    FIELDS(tutorial_Animation_Harvest, wheet, playerResources_SO);
}

// Guides to the harvest as long as one is possible and still needed. With ripe wheat, room and a
// stock of 0 it keeps pointing; once a harvest lifts the stock above 0, or if the storeroom is
// full or nothing is ripe, it goes on to the talk.
void Tutorial_OnRepairBridge_6::Wait() {
    const Ref<GameObject> ripe = RipePlot(wheet);
    const bool hasRoom = playerResources_SO->StoreroomAmount < playerResources_SO->StoreroomMaxAmount;
    if (ripe && hasRoom && playerResources_SO->NewGetAmount(wheet) <= 0) {
        // Guide takes the shield down, so the farm is selected on the first pass and not again on
        // each frame of the offer.
        if (!IsOffering())
            ReadyFarmForHarvest();
        Guide(ripe, true, tutorial_Animation_Harvest);
        return;
    }
    Withdraw();
    Show();
}

void Tutorial_OnRepairBridge_6::OnPage(std::string_view name) {
    if (name == "OfferTasks")
        OfferDockButton(TasksButton, {25, 100});
}

// ---- 7

DESCRIBE(Tutorial_TaskSmallCompleted_7, TutorialStep) {
    FIELDS(taskBunch_Small_So, tutorial_Animation_Card, cardLight, eventSo_SmallCompleted, soCommand_PlayersTask,
           playerResources_SO);
}

void Tutorial_TaskSmallCompleted_7::OnEnabled() {
    TutorialStep::OnEnabled();
    // Listening starts before the step begins, so the handler has to sort out events that come at
    // the wrong time.
    Listen(eventSo_SmallCompleted->OnCompleted, &Tutorial_TaskSmallCompleted_7::OnSmallCompleted);
}

void Tutorial_TaskSmallCompleted_7::Begin() {
    // A bunch completed before a restart will not be reported again, so the handler is called
    // directly.
    if (soCommand_PlayersTask->IsSmallCompleted(taskBunch_Small_So))
        OnSmallCompleted(taskBunch_Small_So);
    else
        MakeAffordable(*taskBunch_Small_So->Tasks.at(0));
}

// The tutorial leaves no way to make up for a harvest that a crash has lost.
void Tutorial_TaskSmallCompleted_7::MakeAffordable(const BaseTask& task) const {
    // Only a task in progress still has a price to meet.
    if (task.State != TaskState::InProgress)
        return;
    // Stocks are raised to the price and never lowered: for a cost of 4, a stock of 1 becomes 4
    // and a stock of 6 stays 6.
    for (const auto& [kind, amount] : task.SpendModule.GetEffectiveCosts())
        if (playerResources_SO->NewGetAmount(kind) < amount)
            playerResources_SO->SetAmount(kind, amount);
}

void Tutorial_TaskSmallCompleted_7::Wait() {
    const Ref<GameObject> button = NextButtonOf(taskBunch_Small_So->Tasks.at(0));
    // Only a button on the task's card has a card above it. The dock button has none and gets the
    // step's own pointer.
    const Ref<Ui_TaskCard> card = button ? button->GetComponentInParent<Ui_TaskCard>() : nullptr;
    // Guide must come first in the condition, as it has to run for the dock button too. It is true
    // only for a new target, so the light is laid once for each button and not every frame. Offer
    // replaces what was lit, hence the button is listed again beside the light.
    if (Guide(button, false, card ? tutorial_Animation_Card : nullptr) && card)
        Offer({Instantiate(cardLight, &card->Owner()), button});
}

void Tutorial_TaskSmallCompleted_7::OnSmallCompleted(const Ref<TaskBunch_Small_So>& bunch) {
    // Other bunches are ignored, and so is a report that comes when the step is not waiting, which
    // would start the pages again.
    if (bunch != taskBunch_Small_So || !IsWaiting())
        return;
    Withdraw();
    Show();
    Log::Info("Tutorial 7");
}

void Tutorial_TaskSmallCompleted_7::OnPage(std::string_view name) {
    if (name == "OfferCarpentry")
        Guide(TutorialTargets::Carpentry());
}

// ---- 8

DESCRIBE(Tutorial_NoEnoughAlert_8, TutorialStep) {
    FIELDS(tutorial_Animation_DragWheet, woodPlank, motivationArrowYOffset, noEnoughAlertOpened_EventSo,
           soCommand_UiPanels, playerResources_SO);
}

void Tutorial_NoEnoughAlert_8::OnEnabled() {
    TutorialStep::OnEnabled();
    Listen(noEnoughAlertOpened_EventSo->OnOpened, &Tutorial_NoEnoughAlert_8::OnAlert);
}

void Tutorial_NoEnoughAlert_8::OnDestroyed() {
    TutorialStep::OnDestroyed();
    // The base removes only the pointer, so the spotlight has to be put out here.
    HideSpotlight();
}

void Tutorial_NoEnoughAlert_8::Begin() {
    const auto slots = TutorialTargets::Carpentry()->GetComponent<ResourceMaker>()->Slots();
    // With every slot taken there is nowhere to drag a plank, so no refusal can be waited for and
    // the talk starts at once. This holds for an empty list of slots too.
    if (std::ranges::none_of(slots, [](const Ref<SlotConfig>& slot) { return slot->IsFree(); }))
        Show();
}

void Tutorial_NoEnoughAlert_8::Wait() {
    // Motivation comes back with time, and the plank must be refused however long the player takes.
    if (playerResources_SO->NewGetAmount(soCommand_Player->enumSo_ResourceType_Motivation) != 0)
        soCommand_Player->SetMotivation(0);
    // During the pause after a refusal nothing is offered, or the next frame would bring back what
    // OnAlert has just withdrawn.
    if (!showing.IsRunning())
        OfferDrag(TutorialTargets::Carpentry(), woodPlank, tutorial_Animation_DragWheet);
}

// One drag is refused again at each of its steps over the slot; the first refusal counts.
void Tutorial_NoEnoughAlert_8::OnAlert() {
    if (!HasBegun() || showing.IsRunning())
        return;
    // Set at once, so that the refusals that follow in the same drag find it running and return.
    showing = ShowAfterAlert();
    if (IsWaiting())
        Withdraw();
}

Routine Tutorial_NoEnoughAlert_8::ShowAfterAlert() {
    co_await Seconds(0.75f);
    Show();
    Log::Info("Tutorial 8");
}

void Tutorial_NoEnoughAlert_8::OnPage(std::string_view name) {
    if (name == "Refused") {
        Log::Info("0");
    } else if (name == "Motivation") {
        PointAtMotivation();
    } else if (name == "OfferWordGame") {
        OfferDockButton(WordGameButton, {0, 160});
    } else if (name == "InWordGame") {
        Withdraw();
        RaiseBoxOverPage();
    }
}

void Tutorial_NoEnoughAlert_8::PointAtMotivation() {
    const Ref<GameObject>& window = soCommand_UiPanels->MotivationWindow;
    // The pointer becomes a child of the window, so the window is made active first.
    window->SetActive(true);
    GameObject& pointer = *Point(window, false);
    // Replaces the position that Point chose, and is measured in the window's own space. An offset
    // of 250 puts the pointer 150 from the centre along y.
    pointer.SetLocalPosition(window->LocalRect().Center() + Vec2(0, motivationArrowYOffset - 100));
    pointer.transform.rotation = 180;
    Spotlight({window});
    Log::Info("animation1_Motivation");
}
