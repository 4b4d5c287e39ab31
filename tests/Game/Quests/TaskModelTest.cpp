/*
 * Tests the parts of a task by themselves, without the engine's bunches: the time limit, the
 * upgrade check, the payment and the older task kinds. Boot comes first in each test, as the
 * clock, the store, the scene and the assets they ask belong to a running game.
 */
#include "DataAssets/BaseBuilding/Base/AllBase_So.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/PlayersTask_So.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "QuestTrial.h"

namespace {

using TaskModel = QuestTrial;

TEST_F(TaskModel, TheRemainingTimeDropsItsLeadingZeroParts) {
    Boot();
    // 93,784 is 86,400 + 7,200 + 180 + 4. Parts below the first one shown stay even at zero, and a
    // time already past reads as none left.
    const std::pair<int, const char*> cases[] = {
        {93784, "1d 02h 03m 04s"}, {3600, "01h 00m 00s"}, {61, "01m 01s"}, {5, "05s"}, {0, "00s"}, {-7, "00s"}};
    TaskTimeModule timer{.HasTimeLimit = true, .DurationInHours = 48};
    EXPECT_EQ(timer.GetRemainingTimeFormatted(), "");
    for (const auto& [seconds, text] : cases) {
        // Places the start so that the 48 hours end in `seconds`. StartTimer has to keep it, or
        // the text would show two days.
        timer.StartTimeTicks = Time::UtcNow().AddSeconds(seconds - 48 * 3600).ticks;
        timer.StartTimer();
        EXPECT_EQ(timer.GetRemainingTimeFormatted(), text);
        EXPECT_EQ(timer.IsExpired(), seconds <= 0);
    }
}

TEST_F(TaskModel, AnUpgradeNeedsEnoughOfItsTargetsByExactName) {
    Boot();
    const UpgradeBaseTask::Bases bases{nullptr, Scene::Find<Base_DataContainer>()};
    UpgradeBaseTask task;
    EXPECT_FALSE(task.AreRequirementsMet(bases));
    task.BaseName = "Mosque";
    EXPECT_TRUE(task.AreRequirementsMet(bases));

    task.Targets = {{"Mosque", 0, nullptr}, {"Mosque", 1, nullptr}, {"Mosque", 2, nullptr}, {"mosque", 1, nullptr}};
    // Two of the four targets are reached, as the lower-case name matches nothing. A required
    // count of 0 or above four means all four.
    for (const auto& [required, total] : {std::pair{1, 1}, {2, 2}, {3, 3}, {0, 4}, {9, 4}}) {
        task.RequiredCount = required;
        task.SyncProgressFromBases(bases);
        EXPECT_EQ(task.ProgressModule.TotalSteps, total);
        EXPECT_EQ(task.ProgressModule.CompletedSteps, std::min(total, 2));
        EXPECT_EQ(task.AreRequirementsMet(bases), total <= 2);
    }
}

TEST_F(TaskModel, ASpendPaysAllOrNothingAndFallsBackOnItsSingleCost) {
    Boot();
    Gain("Wheat", 3);
    TaskState state = TaskState::InProgress;
    TaskSpendModule spend{true, Kind("Wheat"), 0, {}};
    EXPECT_FALSE(spend.CanSpend(Store()));

    spend.SpendAmount = 1;
    // The Egg is lacking, so the Wheat stays too, and SpendAmount does not step in while Costs has
    // entries.
    spend.Costs = {{Kind("Wheat"), 2}, {Kind("Egg"), 1}};
    spend.Spend(Store(), state);
    EXPECT_EQ(Owned("Wheat"), 3);
    EXPECT_EQ(state, TaskState::InProgress);

    spend.Costs.clear();
    spend.Spend(Store(), state);
    EXPECT_EQ(Owned("Wheat"), 2);
    EXPECT_EQ(state, TaskState::Completed);
}

TEST_F(TaskModel, TheOlderTasksAskTheVillageAndTheStore) {
    Boot();
    const auto isCompleted = [](const char* name) { return Assets().Find<PlayersTask_So>(name)->IsCompleted(); };
    EXPECT_FALSE(isCompleted("Trial_OlderBuild"));
    Shared<AllBase_So>()->AddBase(Scene::Find<Base_DataContainer>());
    EXPECT_TRUE(isCompleted("Trial_OlderBuild"));

    Gain("Wheat", 3);
    EXPECT_FALSE(isCompleted("Trial_OlderCollect") || isCompleted("Trial_OlderPay"));
    Gain("Egg", 1);
    EXPECT_TRUE(isCompleted("Trial_OlderCollect") && isCompleted("Trial_OlderPay"));
    // Takes two Wheat and one Egg, so 3 - 2 = 1 Wheat is left.
    Assets().Find<Task_PayResource_So>("Trial_OlderPay")->pay();
    EXPECT_EQ(Owned("Wheat"), 1);
    EXPECT_EQ(Owned("Egg"), 0);
}

} // namespace
