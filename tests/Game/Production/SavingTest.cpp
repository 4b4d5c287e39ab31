/*
 * Checks what the resource makers write to the preferences and what they make of it when the
 * village opens again. The static helpers build the JSON by hand, so a test can plant a record
 * before Open or compare the stored text exactly. EveryMaker puts four makers through the same
 * disturbances: SetUp notes the slot states and the finish time, a test pauses, restarts or
 * upgrades, and ExpectBothUnitsKept compares. The plain Saving tests pin the record texts, damaged
 * and absurd input, older pen records and bought slots.
 */
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Pen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Saving/SaveLoadProgress.h"
#include "ProductionTest.h"
#include "Support/LogLines.h"

namespace {

class Saving : public ProductionTest {
protected:
    // Of a moment just after the village has opened, and of one before it.
    const std::int64_t later = game.clock.utcNow.AddSeconds(12).ticks;
    const std::int64_t earlier = game.clock.utcNow.AddSeconds(-1).ticks;

    // `index` is a ready-made leading field with its trailing comma, such as "FarmIndex":1, and
    // lands right after the opening brace. Field order matters, since whole strings are compared.
    static std::string Slot(std::string_view good = "", bool producing = false, bool produced = false,
                            std::int64_t ticks = 0, std::string_view index = "") {
        return fmt::format(R"({{{}"ResourceName":"{}","IsProducing":{},"IsProduced":{},"FinishTimeTicks":{}}})", index,
                           good, producing, produced, ticks);
    }
    static std::string List(const std::vector<std::string>& items) {
        return fmt::format("[{}]", fmt::join(items, ","));
    }
    static std::string Slots(const std::vector<std::string>& slots) { return R"({"Slots":)" + List(slots) + "}"; }
    static std::string Car(bool started, std::int64_t ticks, const std::vector<std::string>& slots) {
        return fmt::format(R"({{"IsStartedToProduce":{},"FinishTimeTicks":{},"Slots":{}}})", started, ticks,
                           List(slots));
    }
    static std::string Cars(const std::vector<std::string>& cars) { return R"({"Cars":)" + List(cars) + "}"; }
};

struct Survivor {
    std::string base;
    int level;
    std::string good;
    std::size_t runningSlot;
};

// Each begins with a ready unit in the first slot and a running one in another, and with nothing saved.
class EveryMaker : public Saving, public testing::WithParamInterface<Survivor> {
protected:
    // Time has to pass between the two starts: ten minutes and a frame ripen the first unit, and
    // the second starts after that, so it still runs when the states are noted. The Farm then
    // stands at "R..p", with `due` holding the finish time of slot 3.
    void SetUp() override {
        game.shuffleSeed = GetParam().runningSlot + GetParam().level;
        game.SetSaved(base, fmt::format("{}_{}", base, GetParam().level));
        Open();
        Start(base, 0, GetParam().good);
        game.clock.Advance(std::chrono::minutes(10));
        game.Frames(1);
        Start(base, GetParam().runningSlot, GetParam().good);
        states = States(base);
        due = Running()->CurrentProducingResource->FinishTimeUtc;
    }

    // Looks the maker up anew at each call, because a restart or a scene change puts another one
    // in its place; a slot kept from before would say nothing about what was loaded.
    Ref<SlotConfig> Running() const { return Maker(base)->Slots()[GetParam().runningSlot]; }

    void ExpectBothUnitsKept() {
        // Compares just the first states.size() characters, since an upgrade may add slots behind
        // the old ones.
        ASSERT_EQ(States(base).substr(0, states.size()), states);
        EXPECT_EQ(states[0], 'R');
        EXPECT_TRUE(IsOn("ReadyGood"));
        // An unchanged finish time shows that production went on rather than began again. The 600
        // seconds that follow are the same ten minutes that ripened the first unit of this good.
        EXPECT_EQ(Running()->CurrentProducingResource->FinishTimeUtc, due);
        game.Run("away 600\nwait 0.1");
        EXPECT_TRUE(Running()->IsReady());
    }

    const std::string base = GetParam().base;
    std::string states;
    DateTime due;
};

// At level 2 the Garage has two cars of two slots, so slot 3 is the last of the second car while
// the ready unit waits in the first.
INSTANTIATE_TEST_SUITE_P(Saving, EveryMaker,
                         testing::Values(Survivor{"Carpentry", 1, "WoodPlank", 1}, Survivor{"Farm", 1, "Wheat", 3},
                                         Survivor{"Pens", 1, "Egg", 1}, Survivor{"Garage", 2, "Stone", 3}),
                         [](const auto& info) { return info.param.base; });

// The clock jumps back 40,000,000 seconds, some 463 days, which leaves the noted finish time more
// than a year ahead. Ten minutes later the unit has to be ready all the same.
TEST_P(EveryMaker, WaitsNoLongerThanItsWholeTimeWhenTheClockIsSetBack) {
    game.Run("away -40000000\naway 600");
    EXPECT_TRUE(Running()->IsReady());
}

TEST_P(EveryMaker, SurvivesAPause) {
    game.Run("away 1\nwait 0.1");
    ExpectBothUnitsKept();
}

TEST_P(EveryMaker, SurvivesARestart) {
    Restart();
    ExpectBothUnitsKept();
}

TEST_P(EveryMaker, SurvivesASceneChange) {
    for (const char* scene : {"Empty", "BareVillage"}) {
        Shared<SoCommand_SceneManager>()->LoadScene(scene, SoCommand_SceneManager::E_LoadingType::Slider);
        game.Wait(2.2);
        ASSERT_EQ(Scene::ActiveName(), scene);
    }
    ExpectBothUnitsKept();
}

TEST_P(EveryMaker, SurvivesAnUpgrade) {
    Upgrade(base);
    ExpectBothUnitsKept();
}

TEST_P(EveryMaker, BringsBackWhatFinishedMeanwhileReadyAndUnannounced) {
    game.Restart(600);
    game.Game();
    // The listener has to be in place after the launch and before Open, as the load is where a
    // unit that ripened during the 600 seconds could be announced.
    Shared<EventSo_RsourcemakerProducingFinished>()->OnFinished.Add(this, [] { ADD_FAILURE() << "announced"; });
    Open();
    EXPECT_TRUE(Maker(base)->CollectProducedResource(*Running()));
    // One, not two: the unit that was ready from the start still waits in slot 0.
    EXPECT_EQ(Owned(GetParam().good), 1);
}

TEST_F(Saving, WritesTheseVeryRecords) {
    game.Run("set Pens \"Pens_2\"\nset Garage \"Garage_2\"");
    Open();
    Start("Carpentry", 1, "WoodPlank");
    game.Run("away 20\nwait 0.1");
    // The moment is captured once, before the four starts, so the expected times count from the
    // same instant and the later pause does not shift them.
    const auto in = [now = Time::UtcNow()](int seconds) { return now.AddSeconds(seconds).ticks; };
    Start("Carpentry", 0, "WoodPlank");
    Start("Farm", 1, "Wheat");
    Start("Pens", 3, "Wool");
    Start("Garage", 0, "Stone");
    // Puts a good into the slot without a start, so the second car is recorded as not started,
    // with time 0, while its last slot names Dye.
    Maker("Garage")->Slots()[3]->SetEnumSo(Recipe("Dye")->EnumSo_ResourceType);
    game.Away(1);

    EXPECT_EQ(Prefs().GetString("ResourceMakerCarpentry1"),
              Slots({Slot("WoodPlank", true, false, in(15)), Slot("WoodPlank", false, true)}));
    const auto bare = [](int plot) { return Slot("", false, false, 0, fmt::format(R"("FarmIndex":{},)", plot)); };
    EXPECT_EQ(Prefs().GetString("ResourceMakerFarm1"),
              R"({"Farms":)" +
                  List({bare(0), Slot("Wheat", true, false, in(20), R"("FarmIndex":1,)"), bare(2), bare(3)}) + "}");
    const std::string free = Slot("", false, false, 0, R"("SlotIndex":0,)");
    const std::string wool = Slot("Wool", true, false, in(1800), R"("SlotIndex":0,)");
    EXPECT_EQ(Prefs().GetString("ResourceMakerPens2"),
              R"({"Pens":)" + List({Slots({free, free}), Slots({free, wool})}) + R"(,"Slots":[]})");
    EXPECT_EQ(
        Prefs().GetString("GarageMaker_Garage2"),
        Cars({Car(true, in(30), {Slot("Stone", true, false, in(30)), Slot()}), Car(false, 0, {Slot(), Slot("Dye")})}));
    EXPECT_EQ(Prefs().GetString("PenMakerSlots_Pens"), R"({"SlotCountsPerPen":[2,2]})");
    EXPECT_EQ(Prefs().GetString("GarageMakerSlots_Garage"), R"({"SlotCountsPerCar":[2,2]})");
}

// So that whatever flush comes next carries them along with the amounts.
TEST_F(Saving, WritesDownEveryStartRipeningCollectionSkipAndBoughtSlotAtOnce) {
    game.Run("set Pens \"Pens_2\"");
    Open();
    const auto record = [] { return Prefs().GetString("ResourceMakerCarpentry1"); };
    // Reads the clock at each call, so it has to be called before time moves on from the start it
    // checks.
    const auto in = [](int seconds) { return Time::UtcNow().AddSeconds(seconds).ticks; };
    SlotConfig& slot = *Maker("Carpentry")->Slots()[0];

    Start("Carpentry", 0, "WoodPlank");
    EXPECT_EQ(record(), Slots({Slot("WoodPlank", true, false, in(15)), Slot()}));
    game.clock.Advance(std::chrono::seconds(15));
    game.Frames(1);
    EXPECT_EQ(record(), Slots({Slot("WoodPlank", false, true), Slot()}));
    ASSERT_TRUE(Maker("Carpentry")->CollectProducedResource(slot));
    EXPECT_EQ(record(), Slots({Slot(), Slot()}));

    Start("Carpentry", 0, "WoodPlank");
    Maker("Carpentry")->SkipProduction(slot);
    // The skip draws the finish time to the present moment and leaves IsProducing set; it does not
    // mark the unit as produced.
    EXPECT_EQ(record(), Slots({Slot("WoodPlank", true, false, in(0)), Slot()}));

    const auto pens = Maker<Base_ResourceMaker_Pen>("Pens");
    pens->AddSlot(pens->AllPenConfigs[1]->SlotConfig);
    EXPECT_EQ(Prefs().GetString("PenMakerSlots_Pens"), R"({"SlotCountsPerPen":[2,3]})");
}

// The record holds a running and a ready unit, so a maker that wrote its still empty slots over it
// would be noticed. No frame is run between Instantiate and the pause or the quit, or the maker
// could load first and the test would prove nothing.
TEST_F(Saving, APauseOrAQuitBeforeTheLoadWritesNothing) {
    const std::string record = Slots({Slot("WoodPlank", true, false, later), Slot("WoodPlank", false, true)});
    game.firstScene = "Empty";
    game.SetSaved("ResourceMakerCarpentry1", record);
    game.Frames(1);
    Instantiate(Assets().FindTemplate("Carpentry_1"));
    game.Away(1);
    EXPECT_EQ(Prefs().GetString("ResourceMakerCarpentry1"), record);
    Instantiate(Assets().FindTemplate("Carpentry_1"));
    game.Restart();
    game.Game();
    EXPECT_EQ(Prefs().GetString("ResourceMakerCarpentry1"), record);
}

TEST_F(Saving, TakesTheHighestLevelWithARecordButStartsAfreshFromOneThatCannotBeRead) {
    LogLines log;
    game.SetSaved("Carpentry", "Carpentry_3");
    game.SetSaved("ResourceMakerCarpentry0", Slots({Slot("Door", false, true)}));
    game.SetSaved("ResourceMakerCarpentry1", Slots({Slot("Bread", false, true), Slot("Stool", true, false, later)}));
    Open();
    // Level 1 wins over level 0. Bread is no good of the Carpentry, so its slot comes back empty;
    // the Stool runs on, and two empty slots fill up the four of level 3.
    EXPECT_EQ(States("Carpentry"), ".p..");

    // The units of the older record may have been collected since. A record is judged by what it holds.
    const PreferenceValue damages[] = {R"({"Slots":[{"Reso)", "", 7, R"({"Slots":{"ResourceName":"Bread"}})"};
    for (const PreferenceValue& damaged : damages) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        // The quit comes before the record is planted, or the closing village could write its own
        // slots over it.
        game.Quit();
        game.SetSaved("ResourceMakerCarpentry3", damaged);
        log.warnings.clear();
        Open();
        EXPECT_EQ(States("Carpentry"), "....");
        const PreferenceValue* kept = Prefs().Find("ResourceMakerCarpentry3.damaged");
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, damaged);
        EXPECT_EQ(log.warnings.size(), 1u);
        game.Away(1);
        EXPECT_EQ(Prefs().GetString("ResourceMakerCarpentry3"), Slots({Slot(), Slot(), Slot(), Slot()}));
    }

    Maker<Base_ResourceMaker_Simple_SaveLoadProgress>("Carpentry")->DeleteSave();
    EXPECT_FALSE(Prefs().HasKey("ResourceMakerCarpentry3"));
    EXPECT_TRUE(Prefs().HasKey("ResourceMakerCarpentry1"));
}

// A finish time absurdly far off in either direction counts as reached. Slot counts end at 255 and
// do not fall below the two a pen or car has anyway: 2,000,000,000 becomes 255, -7 becomes 2, 400
// saved slots become 255 and a single one becomes 2.
TEST_F(Saving, AbsurdTicksComeBackReadyAndAbsurdCountsAreCapped) {
    game.Run("set Pens \"Pens_2\"\nset Garage \"Garage_2\"");
    game.SetSaved("ResourceMakerCarpentry1",
                  Slots({Slot("WoodPlank", true, false, INT64_MAX), Slot("WoodPlank", true, false, -5)}));
    game.SetSaved("PenMakerSlots_Pens", R"({"SlotCountsPerPen":[2000000000,-7]})");
    game.SetSaved("GarageMaker_Garage2",
                  Cars({Car(true, INT64_MAX, {Slot("Stone", true)}), Car(false, 0, std::vector(400, Slot()))}));
    Open();
    EXPECT_EQ(States("Carpentry"), "RR");
    EXPECT_EQ(Prefs().GetString("GarageMakerSlots_Garage"), R"({"SlotCountsPerCar":[2,255]})");
    EXPECT_EQ(States("Garage"), "R." + std::string(255, '.'));
    EXPECT_FALSE(Maker<Base_ResourceMaker_Garage>("Garage")->cars[0].IsStartedToProduce);
    EXPECT_EQ(States("Pens").size(), 255u + 2);
}

TEST_F(Saving, ACarsTimeStandsInForItsSlotsAndAStoppedCarKeepsOnlyItsLoad) {
    game.SetSaved("Garage", "Garage_3");
    game.SetSaved("GarageMaker_Garage3",
                  Cars({Car(true, later, {Slot("Stone", true)}),
                        Car(true, 0, {Slot("Stone", true, false, later), Slot("Dye", false, true)}),
                        Car(true, earlier, {Slot("Tile", true, false, earlier)})}));
    Open();
    // Two letters for each car. The first lends its time to a Stone that has none: "p.". The
    // second, with time 0, keeps its Stone loaded but not running, and its Dye ready: "aR". The
    // time of the third has passed: "R.".
    EXPECT_EQ(States("Garage"), "p.aRR.");
    const auto& cars = Maker<Base_ResourceMaker_Garage>("Garage")->cars;
    EXPECT_TRUE(cars[0].IsStartedToProduce);
    EXPECT_EQ(cars[0].FinishTimeUtc.ticks, later);
    EXPECT_FALSE(cars[1].IsStartedToProduce || cars[2].IsStartedToProduce);
}

TEST_F(Saving, TheOlderFlatRecordRunsOnFromPenToPen) {
    game.SetSaved("Pens", "Pens_2");
    game.SetSaved("ResourceMakerPens2", Slots({Slot("Egg", false, true), Slot(), Slot("Wool", true, false, later)}));
    Open();
    // Three saved slots fill two pens of two in order: the Egg and the empty one go to the first,
    // the Wool opens the second. The flat list is empty afterwards because Open already rewrites
    // the record by pens.
    EXPECT_EQ(States("Pens"), "R.p.");
    EXPECT_TRUE(Prefs().GetString("ResourceMakerPens2").ends_with(R"(]}],"Slots":[]})"));
}

TEST_F(Saving, TheOlderFlatRecordOfALowerLevelGivesItsSlotsToTheFirstPen) {
    game.SetSaved("Pens", "Pens_2");
    game.SetSaved("ResourceMakerPens1", Slots({Slot(), Slot(), Slot("Egg", false, true)}));
    Open();
    // Level 1 has a single pen, so all three slots belong to it, and it grows to three instead of
    // spilling over into the second.
    EXPECT_EQ(States("Pens"), "..R..");
    EXPECT_EQ(Prefs().GetString("PenMakerSlots_Pens"), R"({"SlotCountsPerPen":[3,2]})");
}

TEST_F(Saving, BoughtSlotsSurviveUpgradesAndRestarts) {
    game.Run("set Pens \"Pens_1\"\nset Garage \"Garage_1\"");
    Open();
    // The added slot is the third of the first pen or car, hence index 2. After the upgrade a
    // second one with two slots follows, giving five states with the running unit still in the
    // middle.
    Maker<Base_ResourceMaker_Pen>("Pens")->AllPenConfigs[0]->SlotConfig.emplace_back();
    Maker<Base_ResourceMaker_Garage>("Garage")->cars[0].slotConfigs.emplace_back();
    Start("Pens", 2, "Egg");
    Start("Garage", 2, "Stone");
    for (const std::string base : {"Pens", "Garage"}) {
        Upgrade(base);
        EXPECT_EQ(States(base), "..p..");
        Restart();
        EXPECT_EQ(States(base), "..p..");
    }
}

} // namespace
