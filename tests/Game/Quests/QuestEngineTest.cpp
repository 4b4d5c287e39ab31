/*
 * Drives the quest engine without its panel and checks which tasks are live, what is announced and
 * what is stored. Many tests boot from a planted progression at a given big and small, finish
 * tasks through the engine, and compare Live, heard and the Coin amount; the saving tests often
 * put a restart in between. The three suite names are aliases of one fixture. Silence is part of
 * what is checked: a resumed task is not announced, a newly started one is.
 */
#include "DataAssets/BaseBuilding/Item/AllItemInventory_So.h"
#include "DataAssets/BaseBuilding/Item/AllItem_So.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "QuestTrial.h"
#include "Support/LogLines.h"

namespace {

using QuestEngine = QuestTrial;
using QuestSaving = QuestTrial;
using DailyTask = QuestTrial;

const std::vector<std::string> FirstTasks{"Spend", "Collect", "Words"};

std::string SavedProgression() {
    return Prefs().GetString("PlayersTask_Progression");
}

TEST_F(QuestEngine, BunchesFollowEachOtherAndAnnounceThemselvesInOrder) {
    Boot();
    EXPECT_EQ(heard, (Names{"big started Root", "started Spend", "started Collect", "started Words"}));
    Finish(FirstTasks);
    EXPECT_EQ(Live(), Names{"Item"});

    heard.clear();
    Finish({"Item"});
    // Closing goes upwards from task to small to big. Then the side task starts, and both
    // following bigs are announced before the first of their tasks.
    EXPECT_EQ(heard,
              (Names{"completed Item", "small completed Second", "big completed Root", "started Side",
                     "big started Left", "big started Right", "started Event", "started Levels", "started Build"}));
    heard.clear();
    Finish({"Side"});
    // A side task advances no bunch, so its completion is all that is heard.
    EXPECT_EQ(heard, Names{"completed Side"});
    EXPECT_EQ(Owned("Coin"), 10 + 20 + 30 + 40 + 70);
}

TEST_F(QuestEngine, OneBranchsAdvanceDoesNotBringBackTheOthersClaimedTasks) {
    BootAt("Root", 1);
    // Item opens the branches Left and Right. Claiming Levels leaves Build in Right, and claiming
    // Event moves Left on to Gift; that step must not bring Levels back.
    Finish({"Item", "Levels", "Event"});
    EXPECT_EQ(Live(), (Names{"Side", "Build", "Gift"}));
}

TEST_F(QuestEngine, AClaimedTaskIsNeitherCompletedNorPaidAgain) {
    BootAt("Right", 0);
    EXPECT_FALSE(Engine().ClaimReward(Trial("Levels"), nullptr));
    Engine().WonWordGame();
    Engine().WonWordGame();
    EXPECT_TRUE(Engine().ClaimReward(Trial("Levels"), nullptr));
    // A win after the claim must not complete the task a second time.
    Engine().WonWordGame();
    EXPECT_FALSE(Engine().ClaimReward(Trial("Levels"), nullptr));
    EXPECT_EQ(heard, Names{"completed Levels"});
    EXPECT_EQ(Owned("Coin"), 50);
}

TEST_F(QuestEngine, AnEventCountsWhatWasBoughtBeforeARestart) {
    BootAt("Left", 0);
    // The Samovar is known from the stored purchase state, the YaldaTray from the field on the
    // live item. The event needs both, so it is still in progress after the restart.
    Shared<SoCommand_PlayerPrefs>()->Save_ItemPurchaseState(true, Assets().Find<ItemInventory_So>("Samovar"));
    Restart();
    EXPECT_EQ(Trial("Event")->State, TaskState::InProgress);
    Assets().Find<ItemInventory_So>("YaldaTray")->IsPurchased = 1;
    Shared<ItemCollectionPurchased_EventSo>()->Raise(nullptr);
    EXPECT_EQ(Trial("Event")->State, TaskState::Completed);
}

TEST_F(QuestEngine, AnExpiredEventLeavesItsBunchUnpaid) {
    BootAt("Left", 0);
    game.Away(2 * 3600);
    Engine().ProcessingAllTasks();
    // Running out of time moves the bunch on to Gift just as a claim would, but pays nothing.
    EXPECT_EQ(Live(), Names{"Gift"});
    EXPECT_EQ(Owned("Coin"), 0);
}

TEST_F(QuestSaving, StatesAndStepsComeBackWithoutAnnouncements) {
    Boot();
    Finish({"Spend"});
    Gain("Wheat", 7);
    // Steps count gains, not stock: 7 fills the five steps of Collect, and the loss of 3 takes
    // none back. The record thus says state 1 with 5 steps.
    Gain("Wheat", -3);
    for (const char* word : {"نان", "آب"})
        Shared<EventSo_NewWordFound>()->Raise(word, 0, 0);
    const std::string record =
        R"({"activeBigs":[{"bigName":"Trial_Root","currentSmallIndex":0,"claimedMainTaskIds":["Trial_Spend"],)"
        R"("activeMainStates":[{"taskName":"Trial_Collect","state":1,"completedSteps":5},)"
        R"({"taskName":"Trial_Words","state":0,"completedSteps":2}]}],"activeSides":[]})";
    EXPECT_EQ(SavedProgression(), record);

    Restart();
    EXPECT_EQ(Live(), (Names{"Collect", "Words"}));
    EXPECT_EQ(SavedProgression(), record);
    EXPECT_EQ(heard, Names{});
}

TEST_F(QuestSaving, ASideTaskComesBackWithoutItsBig) {
    BootAt("Root", 1);
    Finish({"Item"});
    Gain("Stone", 2);
    Restart();
    EXPECT_EQ(Live(), (Names{"Event", "Levels", "Build", "Side"}));
    // Root is finished and no longer active, yet the side task still names it as its owner.
    EXPECT_TRUE(SavedProgression().ends_with(
        R"("activeSides":[{"taskName":"Trial_Side","ownerBigName":"Trial_Root","state":0,"completedSteps":2}]})"));
}

TEST_F(QuestSaving, ClosingTheGameRightAfterABigsLastClaimPaysOnceAndGoesOn) {
    BootAt("Root", 1);
    const auto isCompleted = [](const char* small) {
        return Engine().IsSmallCompleted(Assets().Find<TaskBunch_Small_So>(small));
    };
    EXPECT_TRUE(isCompleted("Trial_First"));
    EXPECT_FALSE(isCompleted("Trial_Second"));
    // Finish would run frames after the claim and let the engine move on before the restart. Here
    // the next session has to do that from the record, without paying the 40 again.
    Engine().CompleteTask(Trial("Item"));
    Engine().ClaimReward(Trial("Item"), nullptr);
    Restart();
    EXPECT_EQ(Live(), (Names{"Side", "Event", "Levels", "Build"}));
    EXPECT_EQ(heard.at(1), "big completed Root");
    EXPECT_TRUE(isCompleted("Trial_Second"));
    EXPECT_EQ(Owned("Coin"), 40);
}

TEST_F(QuestSaving, ClosingTheGameRightAfterASmallsLastClaimStartsTheNextAloud) {
    Boot();
    Finish({"Spend", "Collect"});
    Engine().CompleteTask(Trial("Words"));
    Engine().ClaimReward(Trial("Words"), nullptr);
    Restart();
    // Restart clears heard, so both lines come from the new session.
    EXPECT_EQ(heard, (Names{"small completed First", "started Item"}));
    EXPECT_EQ(Live(), Names{"Item"});
    EXPECT_EQ(Owned("Coin"), 10 + 20 + 30);
}

TEST_F(QuestSaving, GiftsAndTheEndOfTheQuestLineLast) {
    BootAt("Left", 1);
    Finish({"Gift"});
    Restart();
    // An ended quest line must not be taken for a missing one, which would begin the story anew.
    EXPECT_EQ(Live(), Names{});
    const auto cat = Assets().Find<ItemInventory_So>("Cat");
    EXPECT_EQ(std::ranges::count(Shared<AllItemInventory_So>()->AllAvailableItems, cat), 1);
    EXPECT_EQ(Shared<SoCommand_PlayerPrefs>()->Load_ItemPurchaseState(cat), 1);
    EXPECT_EQ(Shared<AllItem_So>()->AllPurchasedItems, Trial("Gift")->Reward.item_DataContainers);
}

TEST_F(QuestSaving, ARecordOfNoUseBeginsTheStoryAndOddNumbersAreClamped) {
    struct Case {
        std::string record;
        Names live;
        std::size_t warnings;
    };
    // The index 99 is held to the last small, -4 to the first, and a big named twice counts once.
    // Two unknown names give two warnings. A claimed Event without an index finishes the first
    // small of Left, which leads to Gift.
    const Case cases[] = {
        {"{}", FirstTasks, 0},
        {R"({"activeBigs":[{"bigName":"Gone"}],"activeSides":[{"taskName":"Gone"}]})", FirstTasks, 2},
        {R"({"activeBigs":[{"bigName":"Trial_Root","currentSmallIndex":99},{"bigName":"Trial_Root"}]})", {"Item"}, 0},
        {R"({"activeBigs":[{"bigName":"Trial_Root","currentSmallIndex":-4,)"
         R"("activeMainStates":[{"taskName":"Trial_Words","state":7,"completedSteps":-9}]}]})",
         FirstTasks, 0},
        {R"({"activeBigs":[{"bigName":"Trial_Left","claimedMainTaskIds":["Trial_Event"]}]})", {"Gift"}, 0},
        {R"({"activeBigs":[{"bigN)", FirstTasks, 1},
    };
    Boot();
    for (const auto& [record, live, warnings] : cases) {
        SCOPED_TRACE(record);
        const LogLines log;
        game.SetSaved("PlayersTask_Progression", record);
        Engine().BootQuestSystem(Assets().Find<TaskBunch_Big_So>("Trial_Root"));
        EXPECT_EQ(Live(), live);
        EXPECT_EQ(log.warnings.size(), warnings);
        EXPECT_EQ(Trial("Words")->ProgressModule.CompletedSteps, 0);
    }
    // Relies on the cut-off record being the last case; a readable one added behind it would break
    // this check.
    EXPECT_EQ(Prefs().GetString("PlayersTask_Progression.damaged"), std::rbegin(cases)->record);
}

TEST_F(QuestSaving, QuittingBeforeTheBootLeavesTheSaveAlone) {
    // Launches the game without running the frames in which the quests boot.
    game.Game();
    Engine().SaveProgression();
    EXPECT_FALSE(Prefs().HasKey("PlayersTask_Progression"));
}

TEST_F(DailyTask, KeepsItsStepsAllDayAndBeginsAgainAtUtcMidnight) {
    // The pool is read at launch, so it has to be filled before Boot.
    dailyPool = {"Daily_Wheat"};
    const auto steps = [] { return Shared<AllPlayersTasks>()->ActiveDaily->ProgressModule.CompletedSteps; };
    Boot();
    Gain("Wheat", 4);
    // The session starts around noon UTC: 43,190 seconds later about ten seconds of the day are
    // left, and the next 20 cross midnight.
    Restart(12 * 3600 - 10);
    EXPECT_EQ(steps(), 4);
    EXPECT_EQ(Prefs().GetString("DailyTask_Date"), "01/01/2026 00:00:00");

    game.Away(20);
    Engine().ProcessingAllTasks();
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(Prefs().GetString("DailyTask_Date"), "01/02/2026 00:00:00");
    Restart();
    EXPECT_EQ(steps(), 0);
}

TEST_F(DailyTask, IsOverForTheDayFromTheMomentItIsClaimed) {
    dailyPool = {"Daily_Wheat"};
    Boot();
    Gain("Wheat", 99);
    // Found by its full asset name, since Trial would put "Trial_" before it.
    EXPECT_TRUE(Engine().ClaimReward(Assets().Find<BaseTask>("Daily_Wheat"), nullptr));
    Restart();
    EXPECT_EQ(Live(), FirstTasks);
    Restart(24 * 3600);
    EXPECT_EQ(Live().back(), "Wheat");
}

} // namespace
