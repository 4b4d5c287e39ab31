/*
 * Runs the village's makers through starting, ripening, collecting and skipping, and checks the
 * events they announce along with the icons and panels that show them. The Makers tests call the
 * makers directly and compare recorded event lines and slot letters, while the panel tests act
 * mostly through scripted taps. The last group uses a scene of its own, with generators that fill
 * by themselves. Time is game time, so waits and absences are exact and finish times can be
 * compared to the tick.
 */
#include "DataAssets/Shared/Resources/Payment.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSkipButton.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "ProductionTest.h"

namespace {

using Makers = ProductionTest;
using Lines = std::vector<std::string>;

TEST_F(Makers, AnnounceTheScheduledTimeAndRipenTheLatestFirst) {
    Open();
    const ResourcesToProduce& plank = *Recipe("WoodPlank");
    // Enough for exactly two planks, so the first start leaves one portion and the second leaves
    // nothing.
    for (const resourceAndPrice& ingredient : plank.RequirementResourcesToProduce)
        Own(ingredient.enumSo_ResourceType->name, 2 * ingredient.Price);
    // Taken before the starts; no game time passes between them, so both slots share this finish
    // time.
    const DateTime due = Time::UtcNow().AddSeconds(plank.ProduceTime);
    Start("Carpentry", 0, "WoodPlank");
    EXPECT_TRUE(Maker("Carpentry")->HasEnoughResourceToStartProduce(plank));
    Start("Carpentry", 1, "WoodPlank");
    for (const resourceAndPrice& ingredient : plank.RequirementResourcesToProduce)
        EXPECT_EQ(Owned(ingredient.enumSo_ResourceType->name), 0);
    EXPECT_FALSE(Maker("Carpentry")->HasEnoughResourceToStartProduce(plank));

    game.Wait(plank.ProduceTime - 0.1);
    EXPECT_EQ(States("Carpentry"), "pp");
    // The goods ripen during the absence, yet the events carry the scheduled time and not the
    // moment of return. With equal times, slot 1 is announced before slot 0.
    game.Run("away 100\nwait 0.1");
    EXPECT_TRUE(Maker("Carpentry")->CollectProducedResource(*Maker("Carpentry")->Slots()[1]));
    EXPECT_EQ(Heard(),
              (Lines{Line("started", "WoodPlank", "Simple_0", due), Line("started", "WoodPlank", "Simple_1", due),
                     Line("finished", "WoodPlank", "Simple_1", due), Line("finished", "WoodPlank", "Simple_0", due),
                     Line("collected", "WoodPlank", "Simple_1", {})}));

    Own("Motivation", 1);
    // Slot 1 is free again but the ingredients are used up. A refused start must take nothing, so
    // the single Motivation stays.
    EXPECT_FALSE(Maker("Carpentry")->StartProduceResource(Recipe("WoodPlank"), *Maker("Carpentry")->Slots()[1]));
    EXPECT_EQ(Owned("Motivation"), 1);
    EXPECT_EQ(States("Carpentry"), "R.");
}

TEST_F(Makers, NameTheirSlotsAndCollectOnlyFromReadyOnes) {
    // Has to precede Open, which starts the village with these levels.
    game.Run("set Pens \"Pens_2\"\nset Garage \"Garage_2\"");
    Open();
    // Index 2 counts through the slots of a base in one row. In pens and garages it lands on the
    // first slot of the second pen or car, and the key names that position.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Farm", "Wheat", "Farm_2"}, {"Pens", "Wool", "Pen_1_Slot_0"}, {"Garage", "Stone", "Garage_Car_1_Slot_0"}};
    for (const auto& [base, good, key] : cases) {
        SCOPED_TRACE(base);
        Start(base, 2, good);
        EXPECT_EQ(Heard(), Lines{Line("started", good, key, Time::UtcNow().AddSeconds(Recipe(good)->ProduceTime))});
        // Adds a slot that is assigned but not under way, so the loop below tries that state as
        // well as free and producing ones.
        if (base == "Garage")
            Maker(base)->Slots()[0]->SetEnumSo(Recipe(good)->EnumSo_ResourceType);

        const std::string before = States(base);
        for (const Ref<SlotConfig>& slot : Maker(base)->Slots())
            EXPECT_FALSE(Maker(base)->CollectProducedResource(*slot));
        EXPECT_EQ(States(base), before);
        EXPECT_EQ(Owned(good), 0);
        EXPECT_EQ(Heard(), Lines{});
    }
}

TEST_F(Makers, ShowOneIconForEachKindUntilItsLastUnitIsCollected) {
    Open();
    Start("Farm", 0, "Wheat");
    Start("Farm", 1, "Alfalfa");
    Start("Farm", 2, "Wheat");
    // Three ripe plots of two kinds give two icons. The index starts at 0, so [1] is the second
    // icon and [2] would be a third.
    game.Run("away 30\nwait 0.5\nexpect visible ReadyGood[1]\nexpect hidden ReadyGood[2]");
    const auto collect = [this](std::size_t plot) {
        EXPECT_TRUE(Maker("Farm")->CollectProducedResource(*Maker("Farm")->Slots()[plot]));
        game.Frames(1);
    };
    // Plot 2 still holds wheat, so the wheat icon has to stay until that plot is collected too.
    collect(0);
    game.Run("expect visible ReadyGood[1]");
    collect(2);
    game.Run("expect visible ReadyGood\nexpect hidden ReadyGood[1]");
    collect(1);
    EXPECT_FALSE(IsOn("ReadyBubble"));

    // A new harvest after the bubble has gone must show a single icon, with none left over from
    // before.
    Start("Farm", 0, "Wheat");
    game.Run("away 30\nwait 0.5\nexpect visible ReadyGood\nexpect hidden ReadyGood[1]");
}

TEST_F(Makers, ARestoredCropGoesOnGrowingAndOffersNoSkipWithoutPermission) {
    Open();
    Start("Farm", 0, "Wheat");
    // The seven seconds away count as growth: the crop comes back at its second picture and moves
    // on to the third and fourth without being started again.
    game.Restart(7);
    Open();
    const auto picture = [] { return Scene::Find<SingleFarm_ResourceMaker>()->image_product->sprite; };
    EXPECT_EQ(picture(), Sprite::Find("village/Wheat_2"));

    // Withdrawn before the plot is tapped, so the taps find the skip forbidden.
    Shared<SoCommand_Player>()->Allowed_UseSkipButton = false;
    game.Run("tap Plot_1\nwait 1.2\ntap Plot_1\nwait 0.4\nexpect hidden Skip\nwait 5");
    EXPECT_EQ(picture(), Sprite::Find("village/Wheat_3"));
    game.Wait(7);
    EXPECT_EQ(picture(), Sprite::Find("village/Wheat_4"));
}

TEST_F(Makers, ACarSumsItsLoadAndASkipCompletesItAtOnce) {
    game.Run("set Garage \"Garage_1\"");
    Open();
    const auto garage = Maker<Base_ResourceMaker_Garage>("Garage");
    garage->garageResourceToProduce = {Recipe("Milk"), Recipe("Bread")};
    Car& car = garage->cars[0];
    // Resized before any slot is filled, since resizing a vector can move its elements. Slot 1
    // stays free on purpose.
    car.slotConfigs.resize(4);
    for (const auto& [slot, good] : {std::pair{0, "Milk"}, {2, "Milk"}, {3, "Bread"}})
        car.slotConfigs[slot].SetEnumSo(Recipe(good)->EnumSo_ResourceType);

    // Two milks and a bread need 4 alfalfa and 4 wheat in total. With 3 wheat the payment fails
    // and the alfalfa is untouched; with 4 both end at 0.
    Own("Alfalfa", 4);
    Own("Wheat", 3);
    const auto cost = CostOf(garage->BuildRequirementTotalsForFilledSlots(car.slotConfigs));
    EXPECT_FALSE(TryPay(*Shared<PlayerResources_SO>(), cost));
    EXPECT_EQ(Owned("Alfalfa"), 4);
    Own("Wheat", 4);
    EXPECT_TRUE(TryPay(*Shared<PlayerResources_SO>(), cost));
    EXPECT_EQ(Owned("Alfalfa"), 0);
    EXPECT_EQ(Owned("Wheat"), 0);

    // Starts although the store is now empty: sending off a car takes no payment, so the caller
    // has to pay first.
    garage->StartProduceResource(car);
    game.Wait(4);
    // The car has one timer for its whole load: 30 seconds, of which 4 have passed.
    EXPECT_NEAR(garage->GetOrRepairProducingDataForSkip(car)->RemainingTime(), 26, 0.01);
    // Drops the lines about the start, so the next reading holds just what the skip announced.
    Heard();
    garage->SkipCarProduction(car);
    const DateTime now = Time::UtcNow();
    // The finish time is the moment of the skip, not the one planned 26 seconds later. The free
    // slot 1 announces nothing and stays free.
    EXPECT_EQ(Heard(), (Lines{Line("finished", "Milk", "Garage_Car_0_Slot_0", now),
                              Line("finished", "Milk", "Garage_Car_0_Slot_2", now),
                              Line("finished", "Bread", "Garage_Car_0_Slot_3", now)}));
    EXPECT_EQ(States("Garage"), "R.RR");
}

TEST(MakerPanel, FollowsASelectionThatMovesToThePensWithoutATap) {
    Playtest game;
    game.Run(
        "include production.inc\nset Pens \"Pens_1\"\ninclude start.inc\nreach Carpentry\ntap Carpentry\nwait 1.2");
    // Selects the pens by code while the carpentry panel is open, so the panel has to react to the
    // selection itself and not to a tap.
    Scene::FindNamed("Pens_1")->GetComponent<Base_Selectable>()->BaseSelected();
    game.Run("wait 1.2\nexpect hidden SimplePanel\nexpect visible ChoosePenHint");
    game.Run("tap Hen_1\nwait 0.3\nexpect visible Product_Egg\nexpect hidden ChoosePenHint\nexpect hidden NextPen");
}

TEST(MakerPanel, OffersOneSkipAtATimeOverItsSlotAndHidesNoText) {
    Playtest game;
    game.Run("include built-village.inc\nset Wheat 29\nset WoodPlank 0\ninclude start.inc\nreach Carpentry\n"
             "tap Carpentry\nwait 1.2\ndrag Product_WoodPlank Slot_1 Slot_2 Slot_3 Slot_4\nwait 0.5");
    // Each tap should move the offer along, which leaves it at Slot_3 alone.
    for (const char* slot : {"Slot_1", "Slot_2", "Slot_3"})
        game.Run(fmt::format("tap {}\nwait 0.4", slot));

    std::vector<Ref<GameObject>> offers;
    for (const auto& slot : Scene::FindAll<Ui_ResourceMakerSlut>())
        if (slot->skipButton && slot->skipButton->Owner().IsActiveInHierarchy())
            offers.push_back(&slot->skipButton->Owner());
    // Stops the test here if the count is wrong, as offers[0] is used from now on.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->Parent()->name, "Slot_3");
    const Rect offer = ScreenRect(*offers[0]);
    const Rect slot = ScreenRect(*offers[0]->Parent());
    // Two opposite corners inside the slot mean that the whole rectangle is inside.
    EXPECT_TRUE(slot.Contains(offer.min) && slot.Contains(offer.max));
    const auto isOwnLabel = [&](Ref<GameObject> object) {
        // Climbs through the parents, so text at any depth within the offer counts as its own and
        // may overlap it.
        for (; object; object = object->Parent())
            if (object == offers[0])
                return true;
        return false;
    };
    for (const auto& text : Scene::FindAll<Text>())
        if (!text->text.empty() && !isOwnLabel(&text->Owner()))
            EXPECT_FALSE(ScreenRect(text->Owner()).Overlaps(offer)) << text->Owner().name;
    for (const char* neighbour : {"SimplePanel/Close", "SimplePanel/Portrait", "SimplePanel/Ribbon"})
        EXPECT_FALSE(ScreenRect(*Scene::FindNamed(neighbour)).Overlaps(offer)) << neighbour;
}

class OlderGenerator : public VillageTest {
protected:
    OlderGenerator() { game.firstScene = "OlderGenerator"; }

    void ShowPanelOf(std::string_view generator) {
        // The selection is set before the panel is switched on, so the panel has its maker from
        // the moment it becomes active.
        Shared<SoCommand_BaseSelected>()->Base_ResourceMaker =
            Scene::FindNamed(generator)->GetComponent<Base_ResourceMaker>();
        Scene::FindNamed("Interface")->Child("CollectPanel")->SetActive(true);
        // Until it has slid up.
        game.Wait(0.4);
    }
};

TEST_F(OlderGenerator, FillsToItsLimitAndItsIconCollects) {
    // The first unit appears between 4.9 and 5.1 seconds. After 20 more there would be time for
    // five, but the well stops at three.
    game.Run("wait 4.9\nexpect hidden Filling\nwait 0.2\nexpect visible Well/GeneratorIcon/PopUps/Filling");
    game.Run("wait 20\ntap Full\nwait 0.3\nexpect pref Stone 3\nexpect text Amount \"3\"\nexpect hidden Full");
    game.Run("wait 1\nexpect hidden Collected");
    EXPECT_EQ(Scene::FindNamed("Kiln/GeneratorIcon")->WorldScale(), Vec2(1));
}

TEST_F(OlderGenerator, ThePanelShowsUpToTenAsBoxes) {
    // Time for two units at five seconds each. The 0.4 seconds of sliding up do not reach a third,
    // so Full[1] shows and Full[2] does not.
    game.Wait(10.2);
    ShowPanelOf("Well");
    game.Run("expect hidden Bar\nexpect visible CollectBox[2]\nexpect visible CollectBox/Full[1]\nexpect hidden "
             "CollectBox/Full[2]");
    game.Run("tap Collect\nwait 0.1\nexpect pref Stone 2\nexpect hidden CollectBox/Full");
}

TEST_F(OlderGenerator, ThePanelShowsMoreAsABar) {
    game.Wait(25.2);
    ShowPanelOf("Kiln");
    game.Run("expect hidden Boxes");
    // The horizontal scale of the fill is the filled share of the bar, here a quarter.
    EXPECT_FLOAT_EQ(Scene::FindNamed("Bar/Fill")->transform.scale.x, 0.25f);
}

} // namespace
