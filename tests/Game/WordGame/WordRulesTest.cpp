/*
 * Checks three rules of the word game without starting it: how text is normalised, how the share
 * of extra words is rounded and how the line through the letters is smoothed.
 */
#include <gtest/gtest.h>

#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "GamePlay/WordGame/Circle/SmoothPoints.h"
#include "Support/LogLines.h"

namespace {

TEST(WordRules, NormalisingUnifiesLettersAndTrimsOnlyTheEnds) {
    const std::pair<std::string, std::string> cases[] = {
        {"آأإ", "ااا"}, {"كيك", "کیک"}, {"\u00a0 آب\t\n", "اب"}, {"آب رو", "اب رو"}, {"بی\u200cبی", "بی\u200cبی"},
        {"  ", ""},     {"", ""},
    };
    for (const auto& [text, normalised] : cases)
        EXPECT_EQ(SoCommand_WordGameStates::NormalizePersian(text), normalised);
}

TEST(WordRules, SharesRoundTiesToEvenAndStayWithinAHundred) {
    const LogLines log;
    SoCommand_WordGameStates states;
    // 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. 5 of 2 would be 250 and
    // stops at 100; a total of 0 gives 0 and the one logged error.
    const std::array<int, 3> cases[] = {{1, 3, 33}, {1, 8, 12}, {3, 8, 38}, {5, 2, 100}, {1, 0, 0}};
    for (const auto [found, total, percent] : cases) {
        states.Initialize(total, 1);
        states.ExtraWordFound = found;
        EXPECT_EQ(states.CalculateExtraWordPercent(), percent) << found << " of " << total;
    }
    EXPECT_EQ(log.errors, std::vector<std::string>{"ExtraWordNumber is 0"});
}

TEST(WordRules, TheLineCurvesThroughEveryAnchor) {
    // One point is added in each gap, so three anchors become five points.
    const std::vector<Vec2> expected{{0, 0}, {8, -1}, {16, 0}, {17, 8}, {16, 16}};
    EXPECT_EQ(GetSmoothPoints({{0, 0}, {16, 0}, {16, 16}}, 1), expected);
    EXPECT_EQ(GetSmoothPoints({{0, 0}, {1, 1}}, 8).size(), 10u);
    EXPECT_EQ(GetSmoothPoints({{3, 4}}, 8).size(), 1u);
}

} // namespace
