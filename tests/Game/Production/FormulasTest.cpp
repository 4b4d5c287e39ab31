/*
 * Pins three pure production formulas, timer text, skip price and growth stage, with tables of
 * inputs around their rounding edges and limits. No game is started.
 */
#include <gtest/gtest.h>

#include "GamePlay/BaseBuilding/Base/ResourceMaker/FarmSprites_So.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/TimerText.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"

namespace {

TEST(ProductionFormulas, TimersRoundToTheMillisecondAndNeverWrap) {
    // Seconds are rounded to the millisecond and then cut: 3599.9 stays 59:59, but 3599.9996
    // becomes 3600.000 and shows an hour. Negative time shows zero, and 90000 seconds give 25
    // hours, not one day and one hour.
    const std::pair<float, const char*> cases[] = {{-3, "00:00"},      {59.4f, "00:59"},         {90, "01:30"},
                                                   {3599.9f, "59:59"}, {3599.9996f, "01:00:00"}, {3725, "01:02:05"},
                                                   {90000, "25:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatProduceTime(seconds), text);
}

TEST(ProductionFormulas, ASkipCostsTwoForEachMinuteBegun) {
    // Less than 15 seconds is free. After that 60.5 seconds count as two minutes begun, 2 x 2 = 4,
    // and a price beyond an int stops at its maximum.
    const std::pair<float, int> cases[] = {{14.9f, 0}, {15, 2}, {60, 2}, {60.5f, 4}, {3600, 120}, {2.5e11f, INT32_MAX}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(SkipPriceFor(seconds), price) << seconds;
}

TEST(ProductionFormulas, GrowthRoundsHalfPercentsToEven) {
    struct Case {
        float progress;
        std::vector<std::uint8_t> percents;
        std::size_t stage;
    };
    // The stage is the index of the last threshold reached: 24.5 rounds to 24 and misses 25, 25.5
    // rounds to 26 and passes it, 99.5 rounds to 100. Below the first threshold, or with no
    // thresholds, it is 0.
    const Case cases[] = {{0.245f, {0, 25, 50, 75}, 0}, {0.255f, {0, 25, 50, 75}, 1}, {0.75f, {0, 25, 50, 75}, 3},
                          {0.995f, {0, 50, 100}, 2},    {0.04f, {10, 50}, 0},         {1, {}, 0}};
    for (const Case& test : cases)
        EXPECT_EQ(GrowthStage(test.progress, test.percents), test.stage) << test.progress;
}

} // namespace
