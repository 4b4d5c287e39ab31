/*
 * Follows the game from launch through its loading screen, with preferences set beforehand to
 * stand for new and returning players. The tests drive a playtest by script and then inspect the
 * scene, the shared objects and the stored values. Launch options and preferences have to be in
 * place before the launch, because start-up reads them.
 */
#include "CoreTest.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_AdressableToLoadingIntegration.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/LaunchSettings.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/Shared/Loading/Loading_LoadProcces.h"

namespace {

struct StartUpTest : testing::Test {
    LogLines log;
    Playtest play;
};

TEST_F(StartUpTest, EveryBaseStandsBeforeTheLoadingScreenGoes) {
    play.Run("set InProductionNotice \"1\"\nuntil LoadingBar");
    std::size_t basesUnderCover = 0;
    ASSERT_TRUE(play.WaitFor([&] {
        if (!Scene::Find<Loading_LoadProcces>())
            return true;
        // Rewritten on each poll while the loading screen stands, so it ends as the count from the
        // last look before the screen went. Counting afterwards would miss a base that arrived
        // late.
        basesUnderCover = Scene::FindAll<Base_DataContainer>().size();
        return false;
    }));
    // Rules out a pass with zero bases and zero keys.
    EXPECT_GT(basesUnderCover, 0u);
    EXPECT_EQ(basesUnderCover, Shared<SoCommand_AdressableToLoadingIntegration>()->keys.size());
    EXPECT_EQ(Service<Application>().targetFrameRate, 60);
    EXPECT_EQ(Prefs().GetString("ApplicationVersion"), Service<LaunchSettings>().version);
    EXPECT_FALSE(Shared<SoCommand_Player>()->DevelopmentMode);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(StartUpTest, DevelopmentModeSkipsNoGateAndTheFirstVersionStays) {
    play.options.launch.settings.developmentMode = true;
    // A version that is already stored is kept, whereas the run above, which had none, stored the
    // current one.
    play.Run("set ApplicationVersion \"0.1\"\ninclude start.inc\nexpect pref ApplicationVersion \"0.1\"");
    EXPECT_TRUE(Shared<SoCommand_Player>()->DevelopmentMode);
}

TEST_F(StartUpTest, AFirstPlayIgnoresAmountsThatWereLeftBehind) {
    // Nothing marks the first pack as given, so the old amounts are overwritten: 9 wheat become 0
    // and 999 gems become 10.
    play.Run("set Wheat 9\nset Gem 999\nuntil AcceptNotice\nexpect pref Wheat 0\nexpect pref Gem 10");
}

} // namespace
