#include <gtest/gtest.h>

#include "playtest/Playtest.h"

namespace {

// The hints of the other bases would stand among the selected base's buttons; they come back once its options go.
TEST(UpgradeHints, OfTheOtherBasesStepBackWhileABaseShowsItsOptions) {
    Playtest game;
    game.Run(
        "set Mosque \"Mosque_2\"\ninclude start.inc\nexpect visible Carpentry_1/UpgradeHint/HintIcon\nexpect visible "
        "Farm_1/UpgradeHint/HintIcon\nreach Farm\ntap Farm\nwait 1.2");
    game.Run("expect visible OptionBar\nexpect hidden Carpentry_1/UpgradeHint/HintIcon\nexpect visible "
             "Farm_1/UpgradeHint/HintIcon");
    game.Run("tap FarmPanel/Close\nwait 1\nexpect hidden OptionBar\nexpect visible Carpentry_1/UpgradeHint/HintIcon");
}

} // namespace
