/*
 * Plays tasks of the real quest line by touch in the village. Begin plants a progression shortly
 * before a task is done, a script does the deed, Restart closes and resumes the game, and Claim
 * takes the reward and checks the coins and the live tasks. What the deed achieved therefore has
 * to come back from the save. Dialogues are tapped away before the page is opened, since they may
 * appear after a start or a claim.
 */
#include <gtest/gtest.h>

#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Dialogue/Ui_DialogueSystem_ShowSequentially.h"
#include "playtest/Playtest.h"

namespace {

// Does a real task of each kind by touch, restarts the game, and claims it.
class TasksInTheVillage : public testing::Test {
protected:
    // The entries are those of the saved progression.
    void Begin(const std::string& bigs, const std::string& sides, const std::string& savedValues) {
        game.SetSaved("PlayersTask_Progression", R"({"activeBigs":[)" + bigs + R"(],"activeSides":[)" + sides + "]}");
        // The values are set before start.inc runs, so the village opens with them.
        game.Run("set InitialResourcePack 1 \n" + savedValues + "\n include start.inc");
    }

    void HearOutDialogues() {
        game.Wait(0.6);
        // Gives up after 60 taps, so a dialogue that does not close cannot hang the test.
        for (int taps = 0; taps < 60 && Sight::FindVisible("Speech"); ++taps)
            game.Run("tap Speech \n wait 0.7");
    }

    void OpenTasks(const std::string& tab) {
        HearOutDialogues();
        // The page may still be open from an earlier step, as in the upgrade test; then just the
        // tab is tapped.
        if (!Sight::FindVisible("TasksPageView"))
            game.Run("tap TasksButton \n wait 0.6");
        game.Run("tap " + tab + "\n wait 0.6");
    }

    void Restart() { game.Run("restart 60 \n include resume.inc"); }

    void Claim(const std::string& task, int coins, const std::string& tab = "Tab_Main") {
        OpenTasks(tab);
        // Read once the page is open, so the difference covers this claim alone, whatever was
        // owned or spent before.
        const int before = Prefs().GetInt("Coin");
        game.Run(fmt::format("reach {0} \n tap {0}/Face/RewardRow/Claim/Button_Claim \n wait 1.2", task));
        EXPECT_EQ(Prefs().GetInt("Coin") - before, coins) << task;
        EXPECT_FALSE(Shared<AllPlayersTasks>()->IsLive(Assets().Find<BaseTask>(task))) << task;
    }

    Playtest game;
};

TEST_F(TasksInTheVillage, Spending) {
    Begin(R"({"bigName":"Big_FreshBread","currentSmallIndex":3})", "", "set Bread 4 \n set Egg 2");
    OpenTasks("Tab_Main");
    // The price is three Bread and two Egg: 4 - 3 = 1 and 2 - 2 = 0.
    game.Run("tap Button_Spend \n expect pref Bread 1 \n expect pref Egg 0");
    Restart();
    Claim("Task_BreadForNeighbours", 90);
}

TEST_F(TasksInTheVillage, Collecting) {
    Begin(R"({"bigName":"Big_FirstStones","activeMainStates":[{"taskName":"Task_WorkersWheat","completedSteps":5}]})",
          "", "");
    // Five of six steps are saved, so one harvest finishes the task. The wait of 21 seconds
    // outlasts the 20 that Wheat takes to ripen.
    game.Run(R"(
        reach Plot_1
        tap Plot_1
        wait 1.2
        drag Product_Wheat Plot_1
        wait 21
        tap Plot_1
        wait 0.5
    )");
    Restart();
    Claim("Task_WorkersWheat", 20);
}

TEST_F(TasksInTheVillage, ARestartDuringTheLastClaimOfASmallStillTellsOfTheNext) {
    Begin(R"({"bigName":"Big_FirstStones","claimedMainTaskIds":["Task_FirstStones"],)"
          R"("activeMainStates":[{"taskName":"Task_WorkersWheat","state":1,"completedSteps":6}]})",
          "", "");
    OpenTasks("Tab_Main");
    // With no wait after the tap, the restart falls into the claim. Claim would wait 1.2 seconds
    // and miss that moment.
    game.Run("reach Task_WorkersWheat \n tap Task_WorkersWheat/Face/RewardRow/Claim/Button_Claim");
    Restart();
    game.Run("until Speech");
    // This dialogue belongs to the next small, so its opening shows that the start was announced
    // in the new session.
    EXPECT_EQ(Scene::Find<Ui_DialogueSystem_ShowSequentially>()->DialougeSettings->name, "Dialogue_HowToSell");
    EXPECT_EQ(Prefs().GetInt("Coin"), 20);
}

TEST_F(TasksInTheVillage, UpgradingByWayOfTheCard) {
    Begin(R"({"bigName":"Big_FirstStones","currentSmallIndex":1})", "",
          "set Mosque Mosque_2 \n set Coin 60 \n set WoodPlank 3 \n set Stone 2");
    OpenTasks("Tab_Building");
    // Button_Go closes the page and leads to the bridge, where Build can then be tapped.
    game.Run(R"(
        tap Task_Bridge1/Face/Heading/Button_Go
        wait 1.5
        expect hidden TasksPageView
        tap Build
        wait 1
    )");
    Restart();
    // The done card no longer shows the pin that leads to the bridge.
    OpenTasks("Tab_Building");
    game.Run("reach Task_Bridge1 \n expect visible Task_Bridge1/Face/Heading/Details/Title \n expect hidden "
             "Task_Bridge1/Face/Heading/Button_Go");
    Claim("Task_Bridge1", 50, "Tab_Building");
}

TEST_F(TasksInTheVillage, DecoratingForAGift) {
    Begin(R"({"bigName":"Big_FirstStones","currentSmallIndex":2})", "", "set Coin 30");
    game.Run(R"(
        reach Home1_1
        hold Home1_1 1.5
        wait 1
        tap SlotButton[0]
        wait 0.5
        tap DecorationButton[0]
        wait 0.2
        tap BuyItem
    )");
    Restart();
    Claim("Task_HerbBed", 40);
    Restart();
    HearOutDialogues();
    // The cat is the gift: ApplyItem is tapped without BuyItem, and a restart lies between the
    // claim and its use.
    game.Run(R"(
        reach Home1_1
        hold Home1_1 1.5
        wait 1
        tap OpenCollection
        wait 0.5
        tap CollectionButton[2]
        wait 0.2
        tap ApplyItem
        expect visible Collection_Cat
    )");
}

TEST_F(TasksInTheVillage, FindingWordsAndWinningLevels) {
    // Both counters are saved shortly before their goals. The two words and the level they win
    // finish both tasks, hence the 2 on the badge.
    Begin(R"({"bigName":"Big_FirstStones","currentSmallIndex":2,)"
          R"("activeMainStates":[{"taskName":"Task_EveningWords","completedSteps":3}]})",
          R"({"taskName":"Side_WordApprentice","completedSteps":4})", "set WordGameLevel 2");
    game.Run(R"(
        tap WordGameButton
        wait 0.5
        tap PlayWordGame
        until WheelLetter
        wait 2
        drag WheelLetter[1] WheelLetter[2] WheelLetter[0]
        wait 1
        drag WheelLetter[0] WheelLetter[2] WheelLetter[1]
        wait 2.4
        tap LeaveWordGame
        include resume.inc
        expect text TaskBadge/Disc "2"
    )");
    Restart();
    Claim("Task_EveningWords", 30);
    Claim("Side_WordApprentice", 80, "Tab_DailyAndSide");
}

TEST_F(TasksInTheVillage, BuyingForTheEventWithARestartBetween) {
    Begin("", R"({"taskName":"Event_YaldaNight"})", "set Coin 450");
    // Each purchase falls into a session of its own, so the event has to add up what was bought
    // across the restart.
    for (const int item : {0, 1}) {
        HearOutDialogues();
        game.Run(fmt::format(R"(
            reach Home1_1
            hold Home1_1 1.5
            wait 1
            tap OpenCollection
            wait 0.5
            tap CollectionButton[{}]
            wait 0.2
            tap BuyItem
        )",
                             item));
        Restart();
    }
    Claim("Event_YaldaNight", 500, "Tab_DailyAndSide");
}

} // namespace
