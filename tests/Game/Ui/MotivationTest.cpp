/*
 * Checks how motivation refills with time, including time spent away from the game. The
 * calculation is tested alone first; the fixture then plays it through saves, pauses, scene
 * changes and restarts. A departure is stored as two values, the moment of leaving and the seconds
 * that were left to the next point, and coming back turns them into points.
 */
#include <gtest/gtest.h>

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Ui/ResourceBar/MotivationCredit.h"
#include "GamePlay/BaseBuilding/Ui/ResourceBar/Ui_Resource_SaveLoadMotivationProgress.h"
#include "playtest/Playtest.h"

namespace {

constexpr const char* savedAtKey = "Motivation_LastExitTimeUtc";
constexpr const char* remainingKey = "Motivation_RemainingTime";

TEST(MotivationCredit, PaysWholeStepsUpToTheLimit) {
    // With a step of 300: after 250 away, the first 100 earn a point and 150 go into the next,
    // leaving 150. After 4 hours 48 points are due but there is room for 18, and the countdown
    // still stands where the time puts it, at 100. The last case has 0.3 left and reports 1.
    const struct {
        double remaining, away;
        int room, points;
        float secondsToNext;
    } cases[] = {
        {100, 40, 7, 0, 60},          {100, 100, 7, 1, 300}, {100, 250, 7, 1, 150},
        {100, 4 * 3600, 18, 18, 100}, {0.4, 0.1, 7, 0, 1},
    };
    for (const auto& each : cases) {
        const MotivationCredit credit = CreditForTimeAway(each.remaining, each.away, 300, each.room);
        EXPECT_EQ(credit.points, each.points) << each.away;
        EXPECT_FLOAT_EQ(credit.secondsToNext, each.secondsToNext) << each.away;
    }
}

// Takes the name by value, so the coroutine keeps its own string while it is suspended.
Task<> SwitchScene(std::string name) {
    co_await Scene::ActivateAsync(co_await Scene::LoadAsync(std::move(name)));
}

class Motivation : public testing::Test {
protected:
    // Only saves values and does not start the game, so each test can add to them first.
    Motivation() {
        game.Run(R"(set tutorialLevel 8
                    set InitialResourcePack 1
                    set Motivation 3)");
    }

    void SaveDeparture(double secondsAgo, float remaining) {
        game.SetSaved(savedAtKey, std::to_string(game.clock.utcNow.AddSeconds(-secondsAgo).ticks));
        game.SetSaved(remainingKey, remaining);
    }
    void EnterScene(std::string name) {
        // The task is not awaited; the second of play below lets the switch finish.
        SwitchScene(std::move(name));
        game.Wait(1);
    }
    static int Amount() { return Prefs().GetInt("Motivation"); }
    static float Remaining() { return Scene::Find<Ui_Resource_SaveLoadMotivationProgress>()->GetRemainingTime(); }

    Playtest game;
};

TEST_F(Motivation, CountsEachSecondOnce) {
    SaveDeparture(250, 100);
    game.Run("include start.inc");
    EXPECT_EQ(Amount(), 4);

    // About 150 seconds are left here. The two absences make 900 together: 150 for the first
    // point, 600 for two more and 150 over, so 4 becomes 7.
    game.Away(600);
    game.Away(300);
    EXPECT_EQ(Amount(), 7);

    for (int visit = 0; visit < 2; ++visit) {
        EnterScene("Empty");
        game.Away(300);
        EnterScene("BaseBuilding 1");
    }
    EXPECT_EQ(Amount(), 9);

    // Pausing, moving the clock by 300 and restarting after 300 more is one absence of 600, worth
    // two points. Counting the paused part twice would give three.
    game.Game().SetPaused(true);
    game.clock.utcNow = game.clock.utcNow.AddSeconds(300);
    game.Run("restart 300\ninclude resume.inc");
    EXPECT_EQ(Amount(), 11);
    EXPECT_NEAR(Remaining(), 150, 15);
}

TEST_F(Motivation, IsCreditedByTheLiveMosqueOnAColdStart) {
    game.SetSaved("Motivation", 20);
    game.SetSaved("Mosque", "Mosque_3");
    // Twenty hours are worth far more than the room left. The start at 20 shows that the saved
    // mosque's higher limit is in force before the credit is worked out.
    SaveDeparture(20 * 3600, 100);
    game.Run("include start.inc");
    EXPECT_GT(Amount(), 20);
    EXPECT_EQ(Amount(), Shared<PlayerResources_SO>()->MaxMotivation);
}

TEST_F(Motivation, RefillsAgainOnceAnUpgradeHasRaisedTheLimit) {
    game.Run(R"(set Motivation 20
                set Coin 50
                set WoodPlank 2
                include start.inc
                reach Mosque_1
                tap Mosque_1
                wait 1.2)");
    // At the limit no countdown runs; the upgrade to 25 starts a full one, of which one second has
    // passed.
    EXPECT_EQ(Remaining(), 0);
    game.Run("tap Build\nwait 1\nexpect text MotivationWindow/Amount \"20 / 25\"");
    EXPECT_NEAR(Remaining(), Shared<PlayerResources_SO>()->IncreaseMotivationTime - 1, 0.2);
}

TEST_F(Motivation, CreditsNothingForWhatItCannotTrust) {
    game.Run("include start.inc");
    const auto ago = [&](double seconds) { return std::to_string(game.clock.utcNow.AddSeconds(-seconds).ticks); };
    // Over a day ago, in the future, a remainder outside 0 to 300, and times that do not read as a
    // whole 64-bit number.
    const std::pair<std::string, float> cases[] = {
        {ago(86401), 100},
        {ago(-60), 100},
        {ago(900), 301},
        {ago(900), -1},
        {ago(900) + "x", 100},
        {"", 100},
        {"99999999999999999999", 100},
    };
    for (const auto& [savedAt, remaining] : cases) {
        // The values are written during the pause, so the resume is what reads them. A refused
        // record gives no points, starts a full countdown and is erased.
        game.Game().SetPaused(true);
        Prefs().SetString(savedAtKey, savedAt);
        Prefs().SetFloat(remainingKey, remaining);
        game.Game().SetPaused(false);
        EXPECT_EQ(Amount(), 3) << savedAt;
        EXPECT_EQ(Remaining(), 300) << savedAt;
        EXPECT_FALSE(Prefs().HasKey(savedAtKey)) << savedAt;
    }
}

} // namespace
