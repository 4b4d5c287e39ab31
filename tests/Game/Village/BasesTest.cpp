/*
 * Checks how bases are upgraded, refused, locked and restored from the save, along with the hints
 * and icons that depend on their levels. Saved values are written before Open, because they are
 * what the village is built from; later changes go through the shared assets or the bases
 * themselves. Restart then shows whether a result was stored or merely held in memory.
 */
#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Support/LogLines.h"
#include "VillageTest.h"

namespace {

using Bases = VillageTest;

TEST_F(Bases, AnUpgradeIsPaidForSetsTheLevelsFiguresAndSurvivesARestart) {
    Open();
    EXPECT_EQ(Prefs().GetString("Mosque"), "Mosque_1");
    EXPECT_EQ(Shared<BaseMosque_So>()->HomeCount, 1);

    for (const char* base : {"Mosque", "Storeroom", "Home1", "Home2"})
        Upgrade(base);
    EXPECT_EQ(Owned("Coin"), 0);
    EXPECT_FALSE(IsOn("Mosque_1"));

    // Restart sits in the step clause, so the first pass reads the running game and the second the
    // reloaded one. A figure that was added up again on loading, such as HomeCount, would fail the
    // second pass.
    for (int launch = 0; launch < 2; ++launch, Restart()) {
        EXPECT_EQ(Prefs().GetString("Mosque"), "Mosque_2");
        EXPECT_EQ(Base("Mosque")->Owner().WorldPosition(), Vec2(0, 8.5));
        EXPECT_EQ(Shared<BaseMosque_So>()->MosqueLevel, 2);
        EXPECT_EQ(Shared<BaseMosque_So>()->HomeNeeded, 2);
        EXPECT_EQ(Shared<BaseMosque_So>()->HomeCount, 2);
        EXPECT_EQ(Shared<PlayerResources_SO>()->MaxMotivation, 25);
        EXPECT_EQ(Shared<PlayerResources_SO>()->StoreroomMaxAmount, 60);
    }
}

TEST_F(Bases, ARefusedUpgradeCostsNothing) {
    game.SetSaved("Storeroom", "Storeroom_4");
    Open();
    Own("Coin", 1000);
    Own("WoodPlank", 1);
    const auto mosque = Base("Mosque")->GetComponent<Base_Upgrade>();

    // The storeroom is tried first because its refusal must not raise the alert. Once the mosque
    // has been refused for want of planks the alert is on, and this could no longer be told.
    EXPECT_FALSE(Base("Storeroom")->GetComponent<Base_Upgrade>()->UpgradeBase());
    EXPECT_FALSE(IsOn("NotEnough"));
    EXPECT_FALSE(mosque->UpgradeBase());
    EXPECT_TRUE(IsOn("NotEnough"));
    // There were coins enough and planks too few, so an unchanged balance shows that no part of
    // the price was taken.
    EXPECT_EQ(Owned("Coin"), 1000);

    Own("WoodPlank", 10);
    EXPECT_TRUE(mosque->UpgradeBase());
    // The reference still points to the level that has just been replaced. A second payment would
    // leave 900 coins instead of 950.
    EXPECT_FALSE(mosque->UpgradeBase()) << "the replaced level was upgraded again";
    EXPECT_EQ(Owned("Coin"), 950);
}

TEST_F(Bases, AnyOnePrerequisiteIsEnoughAndNoneHoldsBackAnUpgrade) {
    Open();
    const auto needs = [](std::initializer_list<const char*> levels) {
        // Each call replaces the whole list, so the cases do not build on one another, but the
        // last list stays in place afterwards.
        Base("Storeroom")->VerificationData.clear();
        for (const char* level : levels)
            Base("Storeroom")
                ->VerificationData.push_back(Assets().FindTemplate(level)->GetComponent<Base_DataContainer>());
        return Base("Storeroom")->GetComponent<Base_Upgrade>()->IsBuildVerification();
    };
    EXPECT_TRUE(needs({}));
    // Mosque_1 stands and Farm_2 does not, so this passes on one match out of two; the next list
    // has no match and fails.
    EXPECT_TRUE(needs({"Farm_2", "Mosque_1"}));
    EXPECT_FALSE(needs({"Farm_2", "Mosque_2"}));
    // The unmet list from the line above still applies here, and the upgrade has to go through all
    // the same.
    Upgrade("Storeroom");
}

TEST_F(Bases, ANonsenseSaveLeavesTheFirstLevelStanding) {
    // Has to exist before Open, since the errors are logged while the village loads.
    const LogLines log;
    game.SetSaved("Mosque", "../nowhere");
    // This level exists but belongs to another base, whereas the next value is a number where a
    // level's name is expected.
    game.SetSaved("Home1", "Storeroom_4");
    game.SetSaved("Storeroom", 7);
    game.SetSaved("Mosque1Pool", "Duck");
    game.SetSaved("Mosque1ItemInventory", "nothing");
    Open();

    for (const char* base : {"Mosque", "Home1", "Storeroom"})
        EXPECT_EQ(Base(base)->AssetReference.key, std::string(base) + "_1");
    // Counting exactly one of each also catches a load that is tried again and fails twice.
    for (const char* error :
         {"Failed to instantiate '../nowhere'", "Failed to load address: Duck", "Failed to instantiate 'nothing'"})
        EXPECT_EQ(std::ranges::count(log.errors, error), 1) << error;
}

TEST_F(Bases, AHintShowsOnceTheMosqueAllowsAndUntilItsPanelHasBeenOpened) {
    game.SetSaved("Storeroom", "Storeroom_4");
    Open();
    EXPECT_TRUE(IsOn("Mosque_1/UpgradeHint/HintIcon"));
    EXPECT_FALSE(IsOn("Home2_0/UpgradeHint/HintIcon")) << "it needs a higher mosque";
    EXPECT_FALSE(IsOn("Storeroom_4/UpgradeHint"));

    Shared<UpgradePanelOpened_EventSo>()->Raise(Base("Mosque"));
    // The key contains the level's name, so having seen the panel of Mosque_1 does not silence the
    // hint of Mosque_2 further down.
    EXPECT_EQ(Prefs().GetString("OnBaseUpgradeAvailableIndicator_Mosque_1"), "true");
    Restart();
    EXPECT_FALSE(IsOn("Mosque_1/UpgradeHint/HintIcon"));

    Upgrade("Mosque");
    EXPECT_TRUE(IsOn("Mosque_2/UpgradeHint/HintIcon"));
    EXPECT_TRUE(IsOn("Home2_0/UpgradeHint/HintIcon")) << "the new mosque allows it";
}

TEST_F(Bases, ThePermissionIconShowsAtExactlyTheMosqueLevelNeeded) {
    Open();
    // The mosque is upgraded after each check, so the passes see levels 1 to 4. The fourth proves
    // that the icon goes away again above level 3.
    for (int level = 1; level <= 4; ++level, Upgrade("Mosque"))
        EXPECT_EQ(IsOn("Home3_0/UpgradePermission/PermissionIcon"), level == 3) << level;
}

TEST_F(Bases, TheLockKeepsTheWeaverOutOfReachUntilTheBridgeIsOfStone) {
    Open();
    const auto goToWeaver = [&] {
        Shared<SoCommand_BaseRegistry>()->SelectBaseMoveCamera(Assets().Find<EnumSo_Base>("Weaver"));
        game.Wait(1.1);
    };
    // To a player who may select nothing, as in the tutorial, it does not explain itself by moving the camera.
    const Vec2 before = CameraAt();
    Shared<SoCommand_Player>()->StopSelectBase();
    EXPECT_FALSE(Select("Weaver"));
    game.Wait(1.1);
    // The wait of 1.1 is as long as the one goToWeaver gives a camera move, so a move that had
    // started would show here.
    EXPECT_EQ(CameraAt(), before);
    Shared<SoCommand_Player>()->AllowedSelectAllBases();

    goToWeaver();
    game.Tap(OnScreen("Weaver"));
    game.Hold(OnScreen("Weaver"), 0.7);
    EXPECT_EQ(Selected(), "");
    game.Run("expect visible LockSign");

    game.Tap(OnScreen("Bridge"));
    EXPECT_EQ(Selected(), "Bridge");
    Upgrade("Bridge");
    EXPECT_EQ(Scene::FindNamed("Map")->Children().size(), 1);
    Upgrade("Bridge");
    EXPECT_FALSE(IsOn("VerdmoorLock"));
    EXPECT_TRUE(IsOn("Map/Clouds")) << "the mist takes a moment to clear";
    // The same call left nothing selected while the lock stood; now it ends with the weaver
    // selected.
    goToWeaver();
    EXPECT_EQ(Selected(), "Weaver");
    game.Wait(3);
    EXPECT_FALSE(IsOn("Map/Clouds"));

    Restart();
    EXPECT_FALSE(IsOn("VerdmoorLock"));
}

TEST_F(Bases, DevelopmentModeShowsNoLock) {
    game.Game();
    // Set before Open, so that the village opens with the flag already on.
    Shared<SoCommand_Player>()->DevelopmentMode = true;
    Open();
    EXPECT_FALSE(IsOn("VerdmoorLock"));
}

} // namespace
