/*
 * Plays the game through short scripts and checks how its interface answers: the dock and its
 * pages, alerts, settings, resource bar, cheats, store links and the garage. Most tests start from
 * a saved game that is past the early tutorial, the others from a bare one or a small widget
 * scene. Saved values and launch options are set before the first script runs, because that script
 * starts the game. Tests then mix scripted input with direct calls on the shared command objects
 * and read the result from the scene. The waits between steps give animations time to finish.
 */
#include <gtest/gtest.h>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Audio/SoCommand_SetAudioMixer.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/LinkOpener.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Ui/Dock/Ui_DockMenu_Manager.h"
#include "GamePlay/BaseBuilding/Ui/Shell/Canvas_UiPanelsIntializer.h"
#include "GamePlay/BaseBuilding/Ui/Widgets/Ui_CostCards.h"
#include "GamePlay/Shared/Cheat/Cheat_ResourceDatabase.h"
#include "Support/LogLines.h"
#include "playtest/Playtest.h"

namespace {

// A saved game with the four dock pages unlocked. The keys are written as the game spells them,
// doubled e included; the first dock test reads one of them back.
struct Village : Playtest {
    Village() {
        SetSaved("tutorialLevel", 8);
        for (const std::string page : {"Tasks", "Inventory", "WordGame", "Shop"})
            SetSaved("activeeState" + page, "true");
    }
};

// The name of the animation state the button is in, which tells a locked button from a pressed
// one. The button must be in the scene and carry an Animator.
std::string LookOf(std::string_view button) {
    return Scene::FindNamed(button)->GetComponent<Animator>()->CurrentState();
}

// The pages stand in the order Tasks, Inventory, WordGame, Shop. Locking WordGame while it is
// shown moves the dock one to the right, to Shop.
TEST(Dock, APageThatIsLockedWhileShownGivesWayToTheRightThenToTheLeft) {
    Village game;
    game.Run("include launch.inc\ntap WordGameButton\nwait 0.4");
    const auto panels = Shared<SoCommand_UiPanels>();

    panels->SetActive_PlayWordGame(false);
    game.Run("wait 0.1\nexpect visible ShopPageView\nexpect pref activeeStateWordGame \"false\"");
    EXPECT_EQ(LookOf("WordGameButton"), "Locked");
    EXPECT_EQ(LookOf("ShopButton"), "Pressed");

    // Nothing lies to the right of Shop, so the dock looks left, skips WordGame, which is locked
    // already, and lands on Inventory.
    panels->SetActive_Shop(false);
    game.Run("wait 0.1\nexpect visible InventoryPageView");
    // Tasks goes first, so that Inventory has no open page left on either side when it is locked
    // in turn. With none to show, the dock closes.
    panels->SetActive_PlayerTask(false);
    panels->SetActive_Inventory(false);
    game.Run("wait 0.4\nexpect hidden SlideUp");
}

TEST(Dock, TheTutorialRestrictsButtonsButNotSwipes) {
    Village game;
    game.Run("include launch.inc\ntap TasksButton\nwait 0.4");
    Shared<SoCommand_Player>()->Tutorial_AllowOnlyShop();
    EXPECT_EQ(LookOf("TasksButton"), "Pressed");
    // The restriction swallows this tap, so Tasks stays; the drag below reaches the very same
    // page.
    game.Run("tap InventoryButton\nwait 0.4\nexpect visible TasksPageView");
    const Vec2 middle = game.PlaceOf("Pages");
    // A drag of 500 to the left, which brings in the page on the right.
    game.Drag({middle + Vec2(250, 0), middle - Vec2(250, 0)});
    game.Run("wait 0.4\nexpect visible InventoryPageView");
}

TEST(Dock, TheTrackResistsAtAnEdgeAndIgnoresASteepDrag) {
    Village game;
    game.Run("include launch.inc\ntap TasksButton\nwait 0.4");
    const auto trackX = [] { return Scene::FindNamed("PagesTrack")->transform.position.x; };
    const Vec2 start = game.PlaceOf("Pages");
    game.Press(start);
    // As far down as across does not count as a sideways drag. One unit more across does, and the
    // track then follows by the full 13, not just by the part beyond the limit.
    game.MoveTo(start + Vec2(-12, -12));
    EXPECT_EQ(trackX(), 0);
    game.MoveTo(start + Vec2(-13, -12));
    EXPECT_EQ(trackX(), -13);
    // Tasks is the first page, so pulling right leads past the edge, where the track follows at
    // 0.35 of the finger: 200 gives 70.
    game.MoveTo(start + Vec2(200, -12));
    EXPECT_FLOAT_EQ(trackX(), 70);

    // A pause under the finger settles it on a page.
    game.Away(0);
    game.Release();
    game.Wait(0.6);
    EXPECT_EQ(trackX(), 0);
}

TEST(Dock, TurnsThePageAtTheThresholdAndByItsArrows) {
    Village game;
    game.Run("include launch.inc\ntap TasksButton\nwait 0.4");
    const auto dock = Scene::Find<Ui_DockMenu_Manager>();
    // Calls the dock directly instead of moving a finger, so that the distance is exact to a
    // hundredth and can be set just below the threshold.
    const auto dragBy = [&](float distance) {
        dock->BeginHorizontalDrag();
        dock->EndHorizontalDrag({distance, 0});
        game.Wait(0.4);
    };
    // The threshold is a share of the panel's width. For a panel 1000 wide it is 280: a drag of
    // 279.99 springs back, one of 280 turns the page.
    const float threshold = 0.28f * dock->panelContainer->LocalRect().Size().x;
    dragBy(0.01f - threshold);
    game.Run("expect visible TasksPageView");
    dragBy(-threshold);
    game.Run("expect visible InventoryPageView");

    dock->SwipeToPrev();
    game.Run("wait 0.4\nexpect visible TasksPageView");
    // Already on the first page, so a further step back changes nothing and does not wrap round to
    // Shop.
    dock->SwipeToPrev();
    game.Run("wait 0.4\nexpect visible TasksPageView\ntap TasksPageView/Frame/Close\nwait 0.4");

    // An arrow that is pressed while the dock is closed must not keep it from opening.
    dock->SwipeToNext();
    game.Run("tap ShopButton\nwait 0.6\nexpect visible ShopPageView");
}

TEST(Shell, TheShortcutHidesWhatBelongedToTheBase) {
    Village game;
    game.Run("include start.inc\nreach Home1_1\ntap Home1_1\nwait 1.2\nexpect visible OpenUpgrade");
    // The buttons were seen to be visible first; otherwise the checks for hidden ones would pass
    // without the shortcut doing anything.
    Scene::Find<Canvas_UiPanelsIntializer>()->baseSelected();
    game.Run("wait 0.3\nexpect hidden OpenUpgrade\nexpect hidden OpenDecorations");
}

TEST(Shell, OnlyAWiderScreenIsMatchedByHeight) {
    Playtest game;
    game.Run("scene HudWidgets\nwait 0.1");
    // A match of 1 scales by height alone, while 0.5 weighs width and height equally.
    EXPECT_EQ(Scene::FindNamed("Slender")->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1);
    EXPECT_EQ(Scene::FindNamed("Stout")->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.5f);
}

TEST(Alert, AppearsAtTheHeightOfTheLastPressAndClosesItself) {
    Village game;
    game.Run("include launch.inc\npress 30,700");
    Shared<SoCommand_UiPanels>()->Open_AlertStoreroomIsFull();
    // Only the height comes from the press at 30,700; the alert keeps its own place across. The
    // finger is still down here, so the press alone sets the height.
    EXPECT_EQ(Scene::FindNamed("StoreroomFullAlert")->WorldPosition(), Vec2(540, 700));
    game.Run("release\nwait 2");
    EXPECT_FALSE(Scene::FindNamed("StoreroomFullAlert"));
}

// A repeat without a good keeps the name; a later alert without one names none.
TEST(Alert, NamesTheGoodThatIsShort) {
    Village game;
    game.Run("include launch.inc");
    SoCommand_UiPanels& panels = *Shared<SoCommand_UiPanels>();
    const auto said = [] { return Scene::FindNamed("NotEnoughAlert/Banner/Message")->GetComponent<Text>()->text; };
    panels.Open_AlertNotEnoughResource(Assets().Find<EnumSo_ResourceType>("Wheat"));
    panels.Open_AlertNotEnoughResource();
    EXPECT_EQ(said(), "به اندازهٔ کافی گندم نداری!");
    EXPECT_EQ(Scene::FindNamed("NotEnoughAlert/Banner/Icon")->GetComponent<Image>()->sprite,
              Shared<PlayerResources_SO>()->GetSprite(Assets().Find<EnumSo_ResourceType>("Wheat")));
    // The first alert has to be gone before the next call, or that call would count as a repeat
    // and keep the wheat.
    game.Run("wait 2\nexpect hidden NotEnoughAlert");
    panels.Open_AlertNotEnoughResource();
    EXPECT_EQ(said(), "به اندازهٔ کافی نداری!");
}

TEST(Settings, StayShutWhileForbiddenAndKeepWhatWasSet) {
    Village game;
    game.Run("include launch.inc");
    // While the profile panel is forbidden, the tap on the settings button has no effect.
    Shared<SoCommand_Player>()->ProfilePanelSet(false);
    game.Run("tap SettingsButton\nwait 0.4\nexpect hidden SettingsWindow");
    Shared<SoCommand_Player>()->ProfilePanelSet(true);

    // Copied as a number before the restart, to compare with what is loaded afterwards.
    const float effectsVolume = Shared<SoCommand_SetAudioMixer>()->SfxVolume();
    // A tap on a slider lands in its middle, which is why the music volume ends near 0.5. The
    // effects are switched off before their slider is tapped, so that tap must not move the
    // volume.
    game.Run(R"(tap SettingsButton
                wait 0.4
                tap MusicRow/Volume
                tap EffectsRow/Switch
                tap EffectsRow/Volume
                restart 0
                include resume.inc)");
    // Fetched again after the restart, so the values come from what was saved.
    const auto sound = Shared<SoCommand_SetAudioMixer>();
    EXPECT_NEAR(sound->MusicVolume(), 0.5f, 0.01f);
    EXPECT_FALSE(sound->SfxEnabled());
    EXPECT_EQ(sound->SfxVolume(), effectsVolume);

    // A slider that is switched off looks it.
    const auto alphaOf = [](std::string_view slider) {
        return Scene::FindNamed(slider)->GetComponent<CanvasGroup>()->alpha;
    };
    game.Run("tap SettingsButton\nwait 0.4");
    EXPECT_LT(alphaOf("EffectsRow/Volume"), 1);
    EXPECT_EQ(alphaOf("MusicRow/Volume"), 1);
    game.Run("tap EffectsRow/Switch");
    EXPECT_EQ(alphaOf("EffectsRow/Volume"), 1);
}

TEST(Selectors, OnlyTheProducerButtonLiftsTheLimitOnBases) {
    Village game;
    game.Run("include start.inc");
    Instantiate(Assets().FindTemplate("Selectors"), Scene::FindNamed("Hud"));
    // From here on bases may not be selected. The first tap on ToCarpentry is refused, ToWheat
    // gets through and lifts the ban, and the same ToCarpentry then works. The refused tap is not
    // made up for later: the count ends at 2, not 3.
    Shared<SoCommand_Player>()->StopSelectBase();
    const auto selection = Shared<SoCommand_BaseSelected>();

    game.Tap("ToCarpentry");
    EXPECT_EQ(selection->BaseSelectionNumber, 0);
    game.Tap("ToWheat");
    EXPECT_EQ(selection->Base_DataContainer->BaseName, "Farm");
    game.Tap("ToCarpentry");
    EXPECT_EQ(selection->Base_DataContainer->BaseName, "Carpentry");
    EXPECT_EQ(selection->BaseSelectionNumber, 2);
}

TEST(ResourceBar, HidesMotivationUntilTheTutorialBringsItIn) {
    // Not a Village, whose saved tutorial level would be too far along for the amount to be
    // hidden. The restart shows that bringing it in is saved.
    Playtest game;
    game.Run("include launch.inc\nexpect hidden MotivationWindow/Amount");
    Shared<SoCommand_UiPanels>()->Open_Motivatio();
    game.Run("restart 0\ninclude resume.inc\nexpect visible MotivationWindow/Amount");
}

TEST(ResourceBar, TurnsTheFullBarGoldForACountOverTheLimit) {
    Village game;
    game.SetSaved("InitialResourcePack", 1);
    game.SetSaved("Motivation", 36);
    game.Run("include launch.inc\nexpect text MotivationWindow/Amount \"36 / 20\"\nexpect visible Brim");
    // Exactly at the limit is full but not over it: the gold goes and the ordinary fill comes
    // back.
    Shared<PlayerResources_SO>()->SetAmount(Assets().Find<EnumSo_ResourceType>("Motivation"), 20);
    game.Run("wait 0.1\nexpect text MotivationWindow/Amount \"20 / 20\"\nexpect hidden Brim\nexpect visible "
             "MotivationBar/Travel/Fill");
}

TEST(Cheats, TheToggleLiftsTheStoreroomAndPutsItBack) {
    Playtest game;
    game.options.launch.settings.developmentMode = true;
    game.Run("include launch.inc\ntap CheatButton\nwait 0.4");
    const auto store = Shared<PlayerResources_SO>();
    // Read before the first toggle, since the second one has to restore this very number and not a
    // fixed default.
    const int capacity = store->StoreroomMaxAmount;
    game.Tap("BigStoreroom");
    EXPECT_EQ(store->StoreroomMaxAmount, 5000);
    game.Tap("BigStoreroom");
    EXPECT_EQ(store->StoreroomMaxAmount, capacity);
}

TEST(Cheats, TheDatabaseRemovesOnlyWhatIsThere) {
    Playtest game;
    game.Run("scene HudWidgets\nwait 0.1");
    const auto database = Scene::Find<Cheat_ResourceDatabase>();
    database->Init();
    const auto kind = database->GetAll().back();
    database->Set(kind, 3);
    database->Remove(kind, 2);
    // Only 1 is left of the 3, so removing 2 is refused as a whole. The amount stays 1 instead of
    // dropping to 0 or below.
    database->Remove(kind, 2);
    EXPECT_EQ(database->GetAmount(kind), 1);
}

// Stands in for the system's link opener and notes each link that opens. A refused store link
// throws before it is noted, so the list holds just those that went through.
struct RecordedLinks : LinkOpener {
    void Open(const std::string& url) override {
        if (!hasStore && url.starts_with("quoral:"))
            throw LinkError("no store");
        opened.push_back(url);
    }

    // Looked at on every call, so a test can take the store away and give it back midway.
    bool hasStore = true;
    std::vector<std::string> opened;
};

TEST(StoreLinks, OpenInTheStoreOrElseOnItsWebPage) {
    // Declared before the game, so that it outlives the game that holds a reference to it.
    RecordedLinks links;
    Village game;
    game.options.launch.settings.packageId = "a.b";
    game.options.launch.settings.storeHost = "https://shop.test";
    game.onLaunch = [&] { Provide<LinkOpener>(links); };
    game.SetSaved("WordGameLevel", 1000);
    game.Run("include launch.inc\ntap SettingsButton\nwait 0.4");
    for (const auto* button : {"RateApp", "OpenAppPage", "Download", "OtherGames", "CheckForUpdate"})
        game.Tap(button);
    links.hasStore = false;
    game.Tap("RateApp");
    links.hasStore = true;
    game.Run("expect hidden SettingsWindow/Frame/Body/OfflineNote\ntap SettingsWindow/Frame/Close\nwait 0.4\n"
             "tap WordGameButton\nwait 0.5\ntap OpenStorePage\nexpect hidden EndPanel/OfflineNote");

    // The first entry comes from the launch itself, before any tap. The next five follow the
    // buttons in order. RateApp without a store then falls back to the web page, and the last is
    // the word page's link.
    const std::vector<std::string> expected{"quoral://check-update?id=a.b", "quoral://comment?id=a.b",
                                            "quoral://details?id=a.b",      "quoral://download/a.b",
                                            "quoral://developer/a.b",       "quoral://check-update?id=a.b",
                                            "https://shop.test/app/a.b",    "quoral://details?id=a.b"};
    EXPECT_EQ(links.opened, expected);
}

// In the settings, and on the word page once its levels have run out.
TEST(StoreLinks, SayOnScreenThatTheyStayShutWhileOffline) {
    Village game;
    game.SetSaved("WordGameLevel", 1000);
    // Both pages have a note of the same name, so the full path picks the one meant. Each note is
    // seen hidden, then shown after the tap, then gone again three seconds later.
    game.Run("include launch.inc\ntap SettingsButton\nwait 0.4\nexpect hidden OfflineNote\ntap OtherGames\nwait 0.3\n"
             "expect visible OfflineNote\nwait 3\nexpect hidden OfflineNote\ntap SettingsWindow/Frame/Close\n"
             "wait 0.4\ntap WordGameButton\nwait 0.5\nexpect hidden EndPanel/OfflineNote\ntap OpenStorePage\nwait 0.3\n"
             "expect visible EndPanel/OfflineNote\nwait 3\nexpect hidden EndPanel/OfflineNote");
}

TEST(StoreLinks, OpenTheWebPageOnlyAtAnHttpsAddress) {
    // A wrong scheme, an https address whose host part is empty, and a script. The second shows
    // that it is not enough for the address to begin with https.
    for (const auto* host : {"http://shop.test", "https:///shop.test", "javascript:alert(1)//"}) {
        RecordedLinks links;
        // With no store, the update check at launch has to turn to the web address, so launching
        // is all this test needs to do.
        links.hasStore = false;
        LogLines log;
        Village game;
        game.options.launch.settings.packageId = "a.b";
        game.options.launch.settings.storeHost = host;
        game.onLaunch = [&] { Provide<LinkOpener>(links); };
        game.Run("include launch.inc");
        EXPECT_EQ(links.opened, std::vector<std::string>()) << host;
        EXPECT_EQ(log.errors.size(), 1) << host;
    }
}

TEST(OutsideTouch, ClosesOnlyWhenAllowedAndOffTheMarksThatCount) {
    Playtest game;
    game.Run("scene HudWidgets\nwait 0.1");
    Shared<SoCommand_Player>()->SetAllowedClosePanelOutSideClick(false);
    game.Run("tap Unmarked\nexpect visible Loner");
    Shared<SoCommand_Player>()->SetAllowedClosePanelOutSideClick(true);
    // A tap on a panel itself never closes it here. The tap on Marked closes Loner but leaves
    // Sociable standing, which goes only with the tap on Unmarked.
    game.Run(R"(tap Loner
                expect visible Loner
                tap Marked
                expect hidden Loner
                tap 240 360
                tap Sociable
                expect visible Sociable
                tap Unmarked
                expect hidden Sociable)");
}

TEST(CostCard, TakesItsWidthAndItsLookAtOnce) {
    Playtest game;
    game.Run("scene HudWidgets\nwait 0.1");
    const auto card = Scene::Find<Ui_CostCards>();
    card->Initialize(1, nullptr);
    const float narrow = card->Owner().LocalRect().Size().x;
    // No time passes between filling the card and measuring it, so the new width must be there
    // within the call, without waiting for a layout on the next frame.
    card->Initialize("120 / 300", nullptr, nullptr);
    EXPECT_GT(card->Owner().LocalRect().Size().x, narrow + 60);

    card->PlayEnoughState(false);
    EXPECT_EQ(card->GetComponent<Image>()->sprite, Sprite::Find("ui/CardRose"));
    card->PlayEnoughState(true);
    EXPECT_EQ(card->GetComponent<Image>()->sprite, Sprite::Find("ui/Card"));
}

TEST(Kit, AButtonGivesWayFromTheScaleItRestsAtAndThePanelGoesOnceItHasShrunk) {
    Village game;
    game.Run("include settled.inc\nset Wheat 5\ninclude start.inc\ntap InventoryButton\nwait 0.8\ntap "
             "InventoryBox\nwait 0.8");
    const auto button = Scene::FindNamed("CloseSale");
    // The pressed scale is checked as a share of this one, since the button need not rest at a
    // scale of 1.
    const float rest = button->WorldScale().x;
    game.Run("press CloseSale\nwait 0.2");
    EXPECT_NEAR(button->WorldScale().x, rest * 0.92f, 0.01);
    // A tenth of a second after the release the panel is still shrinking and must be visible; two
    // tenths later it is gone.
    game.Run("release\nwait 0.1\nexpect visible SellPanel\nwait 0.2\nexpect hidden SellPanel");
}

} // namespace

namespace {

// In their reading order, which the grid follows from right to left.
std::vector<std::string> LoadOfTheTruck() {
    // The order of the children is the order of the slots, so comparing the names checks the
    // places too.
    std::vector<std::string> names;
    for (const auto& child : Scene::FindNamed("Column_1/Load")->Children())
        names.push_back(child->name);
    return names;
}

TEST(Garage, TheSlotForSaleComesAfterTheBoughtOnes) {
    Village game;
    game.Run("include production.inc\nset Garage \"Garage_1\"\nset Coin 500\ninclude start.inc\nreach Garage\ntap "
             "Garage\nwait 1.2");
    EXPECT_EQ(LoadOfTheTruck(), (std::vector<std::string>{"Slot_1", "Slot_2", "AddCarSlot"}));
    // Buying adds Slot_3 ahead of the sale slot, which has to move back to stay last.
    game.Run("tap AddCarSlot\nwait 0.3");
    EXPECT_EQ(LoadOfTheTruck(), (std::vector<std::string>{"Slot_1", "Slot_2", "Slot_3", "AddCarSlot"}));
}

} // namespace
