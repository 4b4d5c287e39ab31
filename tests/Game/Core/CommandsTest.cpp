/*
 * Runs the shared command assets that gameplay and tutorials call, and checks their effect on the
 * scene. The first group works in the bare scene on objects that the tests make themselves, which
 * allows exact control over levels and panels. The second group starts the whole village through a
 * playtest script and looks at the real dock, camera and environment. As the commands are shared
 * assets, state set by one call is still there for the next, and several tests depend on just
 * that.
 */
#include "CoreTest.h"
#include "DataAssets/BaseBuilding/Base/BaseMosque_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseRegistry.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/Base_Mosque_HomeNeeded.h"
#include "GamePlay/BaseBuilding/Camera/Camera_TouchController.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_Dock_ActivenessState.h"
#include "GamePlay/Shared/Tutorial/Mask/BlackMask_Manager.h"

namespace {

using CommandsTest = CoreTest;

TEST_F(CommandsTest, TheRegistryKeepsTheNewerLevelOfABase) {
    SoCommand_BaseRegistry& registry = *Shared<SoCommand_BaseRegistry>();
    const auto farm = Assets().Find<EnumSo_Base>("Farm");
    const auto first = Make<Base_DataContainer>();
    const auto second = Make<Base_DataContainer>();
    // An upgrade can register the new level before the old one signs off. The late Unregister of
    // the first must then leave the second in place, so it has to compare the component and not
    // just the key.
    registry.Register(farm, first);
    registry.Register(farm, second);
    registry.Unregister(farm, first);
    EXPECT_TRUE(registry.GetProducer(Assets().Find<EnumSo_ResourceType>("Wheat")) == &second->Owner());
    EXPECT_FALSE(registry.SelectProducerMoveCamera(Assets().Find<EnumSo_ResourceType>("Coin")));

    second->Owner().Destroy();
    // Destruction takes effect with the frame, after which the registry must no longer lead the
    // camera to the farm.
    play.Frames(1);
    EXPECT_FALSE(registry.SelectBaseMoveCamera(farm));
}

TEST_F(CommandsTest, SelectingABaseOpensThePanelThatFitsIt) {
    // All rows run with the mosque at level 2. An unbuilt base that needs 2 gets the upgrade panel
    // and a closed dock; one that needs 3 gets the same panel, but the dock stays open. A built
    // base gets the options, unless it is the mosque.
    const struct {
        int level;
        int mosqueLevelNeeded;
        bool isMosque;
        const char* expected;
    } cases[] = {{1, 0, false, "options, dock Open"},
                 {0, 2, false, "upgrade, dock Close"},
                 {0, 3, false, "upgrade, dock Open"},
                 {1, 0, true, "mosque, dock Close"}};
    SoCommand_UiPanels& panels = *Shared<SoCommand_UiPanels>();
    for (const auto& selected : cases) {
        // Two panels start shown and one hidden, so a row passes only if the command hides what
        // does not fit as well as showing what does.
        panels.IntialOptionPanel = MakePanel(true);
        panels.UpgradePanel = MakePanel(true);
        panels.UpgradeMosquePanel = MakePanel(false);
        panels.DockMenu = Instantiate(Assets().FindTemplate("BareDock"));
        const auto base = Make<Base_DataContainer>();
        base->BaseLevel = selected.level;
        base->RequirementMosqueLevel = selected.mosqueLevelNeeded;
        if (selected.isMosque)
            base->Owner().AddComponent<Base_Mosque_HomeNeeded>();
        Shared<BaseMosque_So>()->MosqueLevel = 2;
        Shared<SoCommand_BaseSelected>()->Base_DataContainer = base;

        panels.Open_BaseOptionPanel(base);
        const auto ifOpen = [](const Ref<GameObject>& panel, const char* name) {
            return panel->IsActive() ? name : "";
        };
        EXPECT_EQ(fmt::format("{}{}{}, dock {}", ifOpen(panels.IntialOptionPanel, "options"),
                              ifOpen(panels.UpgradePanel, "upgrade"), ifOpen(panels.UpgradeMosquePanel, "mosque"),
                              panels.DockMenu->GetComponent<Animator>()->CurrentState()),
                  selected.expected);
    }
}

TEST_F(CommandsTest, TheBaseFilterMatchesAnyPartOfItsText) {
    SoCommand_Player& player = *Shared<SoCommand_Player>();
    // The names are simply run together: "Carpentry" is found inside "FarmCarpentry" and "Mosque"
    // is not.
    player.SetAllowedSelectBases("FarmCarpentry");
    EXPECT_TRUE(player.CanSelectBase("Carpentry"));
    EXPECT_FALSE(player.CanSelectBase("Mosque"));
    player.StopSelectBase();
    EXPECT_FALSE(player.CanSelectBase("Farm"));
    player.Reset();
    EXPECT_TRUE(player.CanSelectBase("Mosque"));
}

struct VillageCommandsTest : testing::Test {
    VillageCommandsTest() {
        // Settings have to be in place before Run starts the game.
        play.options.launch.settings.developmentMode = true;
        play.Run("include start.inc");
    }

    static SoCommand_Player& Player() { return *Shared<SoCommand_Player>(); }

    // Declared before play, so the log is there before the game and outlives it when the fixture
    // is torn down.
    LogLines log;
    Playtest play;
};

TEST_F(VillageCommandsTest, ADockRestrictionEndsWithTheFlagsThatItFirstFound) {
    // One mark per button in the order tasks, inventory, word game, shop; "-x--" means that only
    // the inventory can be pressed.
    const auto pressable = [] {
        const SoCommand_UiPanels& panels = *Shared<SoCommand_UiPanels>();
        std::string buttons;
        for (const auto& button :
             {panels.Dock_TasksButton, panels.Dock_InventoryButton, panels.Dock_WordGameButton, panels.Dock_ShopButton})
            buttons += button->GetComponent<Ui_Dock_ActivenessState>()->IsInteractable() ? 'x' : '-';
        return buttons;
    };
    // The word game flag is set when the first restriction begins, so that is what gets
    // remembered. The task flag set later, during the restriction, is lost: Reset opens all four
    // buttons, and applying the flags afterwards gives "--x-" and not "x---".
    Player().SetAllowedDockButton_WordGame();
    Player().Tutorial_AllowOnlyInventory();
    EXPECT_EQ(pressable(), "-x--");
    Player().SetAllowedDockButton_Playertask();
    Player().Tutorial_AllowOnlyShop();
    EXPECT_EQ(pressable(), "---x");
    Player().Reset();
    EXPECT_EQ(pressable(), "xxxx");
    Player().ApplyDockTutorialRestriction();
    EXPECT_EQ(pressable(), "--x-");
}

TEST_F(VillageCommandsTest, OnlyTheLatestZoomGivesTheCameraBack) {
    const auto controller = Scene::Find<Camera_TouchController>();
    // The second zoom starts 0.5 seconds after the first. At 1.2 seconds the first would have
    // handed the camera back, but only 0.7 have passed for the second, so the controller must
    // still be off. At 1.6 seconds the second is over too, and its size of 8 stands.
    Player().CameraZoomSet(7);
    play.Wait(0.5);
    Player().CameraZoomSet(8);
    play.Wait(0.7);
    EXPECT_FALSE(controller->IsEnabled());
    play.Wait(0.4);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_EQ(Camera::Main()->orthographicSize, 8);
}

TEST_F(VillageCommandsTest, ScriptedMovesBringTheirBaseIntoView) {
    const std::pair<const char*, void (SoCommand_Player::*)()> moves[] = {
        {"Farm", &SoCommand_Player::PlayerGoToFarm},
        {"Storeroom", &SoCommand_Player::PlayerGoToStoreroom},
        {"Bridge", &SoCommand_Player::PlayerGoToBridge},
        {"Carpentry", &SoCommand_Player::PlayerGoToCarpentry}};
    for (const auto& [name, move] : moves) {
        (Player().*move)();
        // Gives the move time to finish; the base must then stand between 440 and 640 pixels
        // across the screen.
        play.Wait(1.2);
        const auto base = Shared<SoCommand_BaseRegistry>()->GetBaseTransform(Assets().Find<EnumSo_Base>(name));
        EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(base->WorldPosition()).x, 540, 100) << name;
    }
}

TEST_F(VillageCommandsTest, TheTutorialGetsOneMaskManagerAndItsTalkersComeAndGo) {
    const auto environment = Scene::FindTagged("Environment");
    // Counted beforehand, so the test does not depend on what else stands in the environment.
    const std::size_t before = environment->Children().size();
    Player().InstantiateMaskManager();
    Player().InstantiateMaskManager();
    Player().InstantiateTalking();
    play.Frames(5);
    // The second call must find the first manager and add none. Of the three calls only the
    // talkers add a child to the environment, which is why the count grows by one and the last
    // child is at their place.
    EXPECT_EQ(Scene::FindAll<BlackMask_Manager>().size(), 1u);
    ASSERT_EQ(environment->Children().size(), before + 1);
    EXPECT_LT(glm::distance(environment->Children().back()->WorldPosition(), Vec2(-10.33f, 0.73f)), 0.001f);

    Player().DestroyTakingPeople();
    play.Frames(1);
    EXPECT_EQ(environment->Children().size(), before);
}

TEST_F(VillageCommandsTest, DeselectingAMakerBringsTheDockBack) {
    const auto dock = Shared<SoCommand_UiPanels>()->DockMenu->GetComponent<Animator>();
    const auto selected = Shared<SoCommand_BaseSelected>();
    // Selecting by resource goes through the registry to the producer, and so also covers the path
    // from Wheat to the Farm.
    ASSERT_TRUE(
        Shared<SoCommand_BaseRegistry>()->SelectProducerMoveCamera(Assets().Find<EnumSo_ResourceType>("Wheat")));
    EXPECT_EQ(selected->Base_DataContainer->BaseName, "Farm");
    EXPECT_EQ(dock->CurrentState(), "Close");
    // Must both clear the selected base and reopen the dock, or the player would be left without
    // its buttons.
    selected->DeselecetBase();
    EXPECT_FALSE(selected->Base_DataContainer);
    EXPECT_EQ(dock->CurrentState(), "Open");
}

} // namespace
