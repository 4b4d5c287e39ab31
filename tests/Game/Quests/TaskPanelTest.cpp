/*
 * Plays the task page by touch and checks what cards, tabs and badge show and what a tap changes.
 * The tests prepare tasks through the engine or the store, open the page with ShowPage, which also
 * waits for it to settle, and then tap by object path. Payment is judged by the amounts in the
 * store, not by the look of the card.
 */
#include "QuestTrial.h"

namespace {

class TaskPanel : public QuestTrial {
protected:
    void ShowPage(bool isShown = true) {
        Scene::FindNamed("Canvas")->Child("Page")->SetActive(isShown);
        game.Wait(0.6);
    }
    static std::size_t ShownBelow(const std::string& card, std::string_view name) {
        std::size_t count = 0;
        Scene::FindNamed(card)->ForEach([&](const GameObject& object) { count += object.name == name; });
        return count;
    }
    void TapOn(const std::string& card, const std::string& button) {
        // The spend button sits in the cost row; another button is looked for in the claim part of
        // the reward row.
        game.Tap(card + "/Face/" + (button == "Button_Spend" ? "CostRow/" : "RewardRow/Claim/") + button);
    }
};

TEST_F(TaskPanel, FewStepsAreBoxesAndManyAreABar) {
    Boot();
    Gain("Wheat", 3);
    ShowPage();
    EXPECT_EQ(ShownBelow("Trial_Collect", "TaskSegment"), 5);
    EXPECT_EQ(ShownBelow("Trial_Collect", "Image_Bar"), 3);
    EXPECT_EQ(ShownBelow("Trial_Words", "Bar"), 1);
    EXPECT_EQ(ShownBelow("Trial_Spend", "Progress") + ShownBelow("Trial_Spend", "PictureBox"), 0);
    game.Run(R"(expect text Trial_Collect/Face/Heading/Details/Progress/Steps "3 / 5")");

    // Eight steps are the most that get boxes; the ninth brings the bar. `boxes == 0` stands for
    // the number of bars expected, 1 or 0.
    for (const auto [total, boxes] : {std::pair{8, 8}, {9, 0}}) {
        Trial("Collect")->ProgressModule.TotalSteps = total;
        game.Frames(2);
        EXPECT_EQ(ShownBelow("Trial_Collect", "TaskSegment"), boxes);
        EXPECT_EQ(ShownBelow("Trial_Collect", "Bar"), boxes == 0);
    }
}

TEST_F(TaskPanel, AnUnaffordableOrUnfinishedCardDoesNothing) {
    Boot();
    Gain("Wheat", 2);
    ShowPage();
    TapOn("Trial_Spend", "Button_Spend");
    TapOn("Trial_Spend", "Button_Claim");
    EXPECT_EQ(Owned("Wheat"), 2);
    EXPECT_EQ(Owned("Coin"), 0);
}

TEST_F(TaskPanel, AClaimPaysOnceAndRemovesTheTaskHoweverItsCardGoes) {
    // Each runs right after the tap on the claim button, with no wait between, so it falls into a
    // claim still under way.
    const std::function<void()> interruptions[] = {
        [&] { TapOn("Trial_Item", "Button_Claim"); },
        [&] { game.Run("tap Tab_Main \n expect hidden Trial_Item"); },
        [&] { game.Tap("Tab_Building"); },
        [&] { ShowPage(false); },
    };
    int claims = 0;
    for (const auto& interrupt : interruptions) {
        BootAt("Root", 1);
        // After the first round the game is already running, so the planted progression has to be
        // booted by hand. Coins add up over the rounds: 40, 80, 120, 160.
        Engine().BootQuestSystem(Assets().Find<TaskBunch_Big_So>("Trial_Root"));
        Engine().CompleteTask(Trial("Item"));
        ShowPage(false);
        ShowPage();
        TapOn("Trial_Item", "Button_Claim");
        interrupt();
        game.Wait(1.5);
        EXPECT_EQ(Owned("Coin"), 40 * ++claims);
        EXPECT_EQ(Live(), (Names{"Side", "Event", "Levels", "Build"}));
    }
}

TEST_F(TaskPanel, TabsDotsAndTheBadgeFollowTheTasksAlsoAfterARestart) {
    BootAt("Root", 1);
    Finish({"Item"});
    game.Run("expect hidden Disc");
    // Three stones complete the side task, so together with Levels two are ready to claim. Build
    // stays unfinished and gives its tab no dot.
    Gain("Stone", 3);
    Engine().CompleteTask(Trial("Levels"));
    Restart();
    game.Run(R"(expect text Disc "2")");
    ShowPage();
    game.Run(R"(
        expect visible Tab_Main/Dot
        expect hidden Tab_Building/Dot
        expect visible Tab_DailyAndSide/Dot
        expect visible Trial_Build
        expect hidden Trial_Side
        tap Tab_Building
        expect visible Trial_Build
        expect hidden Trial_Levels
        tap Tab_DailyAndSide
        wait 0.6
        tap Button_Claim
        wait 1.2
        expect visible NoTasks
        expect hidden Tab_DailyAndSide/Dot
        expect text Disc "1"
    )");
}

TEST_F(TaskPanel, ATaskThatRunsOutOnScreenMakesWayForTheNext) {
    BootAt("Left", 0);
    // Leaves three seconds, of which opening the page takes 0.6, so the remaining 2.4 or so show
    // as 02.
    game.Away(2 * 3600 - 3);
    ShowPage();
    game.Run(R"(
        expect text TimeLeft "02 ثانیه"
        until Trial_Gift
        expect hidden Trial_Event
    )");
    EXPECT_EQ(Owned("Coin"), 0);
}

TEST_F(TaskPanel, ADailyPaymentOutlastsARestart) {
    dailyPool = {"Daily_Pigeons"};
    Boot();
    Gain("Wheat", 8);
    ShowPage();
    game.Run("tap Tab_DailyAndSide \n wait 0.6 \n tap Button_Spend");
    EXPECT_EQ(Owned("Wheat"), 0);
    Restart();
    ShowPage();
    // The payment took all eight Wheat, so after the restart the card must offer the claim and not
    // ask for the price again.
    game.Run("tap Tab_DailyAndSide \n wait 0.6 \n expect hidden Button_Spend \n tap Button_Claim");
    EXPECT_EQ(Owned("Coin"), 40);
}

} // namespace
