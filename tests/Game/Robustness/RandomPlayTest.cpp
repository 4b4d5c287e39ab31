/*
 * Lets the monkey loose on a save of each Progress and at several points of the story, and then
 * demands that an orderly player can still go on. A broken game shows itself by an exception, or
 * by an error in the log, which has to be empty at the end. A short scripted test covers a second
 * finger that closes a panel while the first still holds a product.
 */
#include <gtest/gtest.h>

#include "Effort.h"
#include "Engine/Input/InputQueue.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "Monkey.h"
#include "Playable.h"
#include "Saves.h"
#include "Support/LogLines.h"
#include "playtest/TestPlayer.h"

namespace {

class RandomPlay : public testing::TestWithParam<Progress> {};

TEST_P(RandomPlay, BreaksNothingAndLeavesTheGamePlayable) {
    constexpr int framesPerBout = 2500;
    const int games = Effort::Choose(1, 10);
    const int boutsPerGame = Effort::Choose(4, 10);
    std::int64_t frames = 0;

    // Each game gets the next seed, which drives both the game and its monkey.
    for (std::uint32_t seed = Effort::Seed(); seed < Effort::Seed() + games; ++seed) {
        SCOPED_TRACE(fmt::format("VERDMOOR_SEED={}", seed));
        LogLines log;
        Playtest game;
        game.options.launch.seed = seed;
        // Only even seeds set shuffleSeed, so five of ten games in a row do.
        if (seed % 2 == 0)
            game.shuffleSeed = seed;
        WriteSave(game.options.launch.dataDir, SaveAt(GetParam()));

        Monkey monkey(game, seed);
        EXPECT_NO_THROW({
            for (int bout = 1; bout <= boutsPerGame; ++bout) {
                monkey.Play(framesPerBout);
                // Checked after bouts 2, 4 and so on. Both choices of boutsPerGame are even, so
                // the last bout is checked too.
                if (bout % 2 == 0)
                    ProvePlayable(game);
            }
            game.Quit();
        });
        EXPECT_EQ(log.errors, std::vector<std::string>());
        frames += game.framesPlayed;
    }
    fmt::print("{} frames in {} games\n", frames, games);
}

INSTANTIATE_TEST_SUITE_P(Robustness, RandomPlay, testing::ValuesIn(allProgress),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST(StrayFinger, ThatClosesTheProductionPanelBringsTheDockBack) {
    Playtest game;
    game.Run("include start.inc\n tap Plot_1\n wait 1.2\n press Product_Wheat");
    const Vec2 ground(900, 1500);
    // Both events go in before another frame is played, while the first finger still holds the
    // wheat.
    Service<InputQueue>().Press(1, ground);
    Service<InputQueue>().Release(1, ground);
    game.Run("wait 0.1\n release\n wait 0.5\n expect hidden FarmPanel\n expect visible TasksButton");
}

// The test player neither sends nor takes off a load that it has not chosen.
void UnloadWaitingCars() {
    for (const auto& garage : Scene::FindAll<Base_ResourceMaker_Garage>())
        for (Car& car : garage->cars)
            if (car.CanStart())
                std::ranges::for_each(car.slotConfigs, &SlotConfig::Clear);
}

// The test player has to take the story on from whatever the monkey leaves.
TEST(RandomPlayInTheStory, NeverKeepsItFromGoingOn) {
    constexpr std::array bigs{"Big_FreshBread", "Big_Minaret",       "Big_AcrossTheRiver", "Big_TurquoiseDome",
                              "Big_RedGold",    "Big_ColouredLight", "Big_BibisCarpet",    "Big_Nowruz"};
    LogLines log;
    Playtest game;
    TestPlayer(game).PlayUntil("Big_FirstStones");
    // One monkey serves all stages, so what it has explored in one still counts in the next.
    Monkey monkey(game, Effort::Seed());
    // The restart below goes to noon of the next day: at 15:00, the date plus 36 hours is 21 hours
    // away.
    for (const char* big : bigs | std::views::take(Effort::Choose(1, bigs.size()))) {
        SCOPED_TRACE(big);
        ASSERT_NO_THROW({
            monkey.Play(Effort::Choose(2000, 8000));
            ReturnToVillage(game);
            UnloadWaitingCars();
            // Its first visit is at noon, so that no day ends under its hands.
            game.Restart(ToSeconds(game.clock.utcNow.Date().AddSeconds(36 * 3600) - game.clock.utcNow));
            TestPlayer(game).PlayUntil(big);
        });
    }
    EXPECT_EQ(log.errors, std::vector<std::string>());
    fmt::print("{} frames\n", game.framesPlayed);
}

} // namespace
