/*
 * Records what the disk in memory and the running preferences hold through the frames of an
 * action, then launches a fresh game from the recordings and reduces each to a ledger of strings.
 * Ledgers from the preferences, with the one from the disk at the start, are the permitted states,
 * and each ledger from a disk must equal one of them as a whole. A table of actions supplies the
 * starting save, the way to the moment of the action, the action itself and the entries that must
 * change together. Games run strictly one after another, because Read looks at the shared scene
 * and assets and not at a particular game.
 */
#include <gtest/gtest.h>

#include <set>

#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "Effort.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Services/Preferences.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourceMaker.h"
#include "GamePlay/BaseBuilding/Item/Base_ItemInventory.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "Support/MemoryDisk.h"
#include "playtest/Playtest.h"

// Kills the game after every frame of a player's action, up to the save that follows it, and relaunches from what the
// disk held then. Each relaunch must open on a moment that the player lived through: what was paid for is there, each
// reward is paid once and nothing can be claimed twice. The short form relaunches once from each different save; the
// long one from every frame.

namespace {

// What a relaunched village owns and owes, by name.
using Ledger = std::map<std::string, std::string>;

// The real game on a disk in memory.
class Game {
public:
    explicit Game(PreferenceValues save, const VirtualClock& clock = {}) : disk(std::move(save)) {
        play.clock = clock;
        // Each call puts new preferences over the same disk in place of the old ones, so what had
        // not reached the disk is lost, as in a real kill. The lambda holds this, so a Game must
        // stay where it was built.
        play.onLaunch = [this] { Provide<Preferences>(preferences.emplace(disk)); };
    }

    // The order matters: play is destroyed first, while the preferences and the disk that it uses
    // still exist.
    MemoryDisk disk;
    std::optional<Preferences> preferences;
    Playtest play;
};

// The type is dropped: the number 1 and the text "1" give the same entry.
std::string Text(const PreferenceValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// A slot in production carries its finish time, so that the same product started at two moments
// gives two different ledgers. The resource type is read only once the slot is known not to be
// free.
std::string SlotState(const SlotConfig& slot) {
    if (slot.IsFree())
        return "free";
    const std::string kind = slot.enumSo_ResourceType->name;
    if (slot.CurrentProducingResource)
        return fmt::format("{} until {}", kind, slot.CurrentProducingResource->FinishTimeUtc.ticks);
    return kind + (slot.CurrentProducedResource ? " ready" : " assigned");
}

// Reads the game that is running now, so the village must have finished loading. Values are kept
// as text, which lets whole ledgers be compared, put in a set and printed.
Ledger Read() {
    Ledger ledger;
    const auto store = Shared<PlayerResources_SO>();
    for (const PlayerResources_SO::resource& row : store->AllResources)
        ledger["amount of " + row.ResourceType->name] = std::to_string(row.Amount);

    for (const Ref<Base_DataContainer>& base : Scene::FindAll<Base_DataContainer>()) {
        const std::string name = base->BaseName;
        ledger["level of " + name] = std::to_string(base->BaseLevel);
        // A place without an item still gets an entry, with an empty text, so that an item that
        // vanishes shows up as a changed value.
        for (const CosData& slot : base->AllcosDatas)
            ledger[fmt::format("{} {}", name, slot.CosName)] = slot.CreatedItem ? slot.CreatedItem->ItemName : "";
        if (const auto place = base->GetComponent<Base_ItemInventory>(); place && place->CreatedItem)
            ledger[name + " collection"] = place->itemInventory_So ? place->itemInventory_So->name : "?";
        if (const auto maker = base->GetComponent<ResourceMaker>()) {
            const auto slots = maker->Slots();
            // The count is an entry of its own, which is what the purchase of a slot is checked
            // against.
            ledger[name + " slots"] = std::to_string(slots.size());
            for (std::size_t i = 0; i < slots.size(); ++i)
                ledger[fmt::format("{} slot {}", name, i)] = SlotState(*slots[i]);
        }
    }

    // What has been bought: what the item panels offer for sale comes from these.
    for (const auto& [key, value] : Prefs().Values())
        if (key.find("PurchaseState") != std::string::npos || key.starts_with("itemInventoryCount"))
            ledger[key] = Text(value);
    // A key that is not in the preferences gets no entry at all, and Entry then reports it as
    // missing.
    for (const char* key : {"PlayersTask_Progression", "DailyTask_ActiveId", "DailyTask_Progress", "WordGameLevel",
                            "WordGameReward", "Motivation_LastExitTimeUtc", "Motivation_RemainingTime"})
        if (const PreferenceValue* value = Prefs().Find(key))
            ledger[key] = Text(*value);
    // State and steps share one entry, such as "1 3" for state 1 with three steps completed, so a
    // change in either makes the ledger differ.
    const auto tasks = Shared<AllPlayersTasks>();
    for (const Ref<BaseTask>& task : tasks->AllTasks)
        ledger["task " + task->name] =
            fmt::format("{} {}", static_cast<int>(task->State), task->ProgressModule.CompletedSteps);
    if (const Ref<BaseTask>& daily = tasks->ActiveDaily)
        ledger["daily " + daily->name] = std::to_string(static_cast<int>(daily->State));
    return ledger;
}

// A save as the disk held it, and the clock of that moment: motivation comes back with the time since.
struct Kept {
    PreferenceValues save;
    VirtualClock clock;
};

// Launches from the save at that moment, lets the village load and pay what it owes, and reads the ledger.
Ledger Relaunch(const PreferenceValues& save, const VirtualClock& clock) {
    // The game works on its own copy of the save, so the recording stays as it was and can be
    // launched again. The ledger is read before the game goes out of scope, and holds nothing that
    // belongs to it.
    Game game(save, clock);
    game.play.Run("include resume.inc\nwait 0.5");
    return Read();
}

// Two ledgers that both lack the key compare as equal here, so an entry that is gone at the end,
// like one that was never there, can count as having its final value.
std::string Entry(const Ledger& ledger, const std::string& key) {
    const auto found = ledger.find(key);
    return found != ledger.end() ? found->second : "missing";
}

// The first pass reports entries that are changed or extra in found, the second those that found
// lacks. With 30 coins found and 60 expected, the line reads "amount of Coin: 30 (not 60)". Equal
// ledgers give an empty text.
std::string Differences(const Ledger& found, const Ledger& expected) {
    std::string text;
    for (const auto& [key, value] : found)
        if (const auto other = expected.find(key); other == expected.end() || other->second != value)
            text += fmt::format("\n  {}: {} (not {})", key, value,
                                other == expected.end() ? std::string("missing") : other->second);
    for (const auto& [key, value] : expected)
        if (!found.contains(key))
            text += fmt::format("\n  {}: missing (not {})", key, value);
    return text;
}

PreferenceValues Village(const PreferenceValues& values) {
    PreferenceValues save{{"InProductionNotice", "1"}, {"InitialResourcePack", 1}, {"tutorialLevel", 8}};
    for (const char* unlocked : {"Tasks", "Inventory", "WordGame", "Shop", "Motivation"})
        save[fmt::format("activeeState{}", unlocked)] = "true";
    // The caller's values are assigned last, so a key given in both places takes the caller's
    // value. A plain insert would keep the default instead.
    for (const auto& [key, value] : values)
        save[key] = value;
    return save;
}

// The arguments go between the brackets as they are: each must be empty or a complete JSON object,
// or several with commas between them. An empty one leaves an empty list.
std::string Progression(const std::string& bigs, const std::string& sides = "") {
    return R"({"activeBigs":[)" + bigs + R"(],"activeSides":[)" + sides + "]}";
}

const std::string firstStones = R"({"bigName":"Big_FirstStones","currentSmallIndex":0})";

void HearOutDialogues(Playtest& play) {
    play.Wait(0.6);
    // The limit ends the loop after 60 taps, about 42 seconds of play, if the speech never closes.
    // The wait before it gives a dialogue time to appear, as the loop would otherwise end at once.
    for (int taps = 0; taps < 60 && Sight::FindVisible("Speech"); ++taps)
        play.Run("tap Speech\nwait 0.7");
}

// The dialogues are heard out first, so that the button is tapped with no speech on the screen.
void OpenTasks(Playtest& play, const std::string& tab) {
    HearOutDialogues(play);
    play.Run("tap TasksButton\nwait 0.6\ntap " + tab + "\nwait 0.6");
}

struct Action {
    std::string name;
    PreferenceValues save;
    // From the launch to the moment before the action.
    std::function<void(Playtest&)> setUp;
    // Recording starts with this script. What setUp does, purchases included, is already in the
    // first recorded state and is not swept.
    std::string action;
    // Ledger entries that come together: wherever the first has its final value, so must the second. A game that
    // keeps what it owes outside the save would fail this even in its own moments.
    std::vector<std::pair<std::string, std::string>> paidTogether = {};
};

// Each way: nothing is delivered before the payment, and nothing is paid for that does not come in the same frame.
std::vector<std::pair<std::string, std::string>> Together(const std::string& payment,
                                                          const std::vector<std::string>& delivery) {
    // One delivery gives two pairs: coins with the level, and the level with coins. Several
    // deliveries are tied to each other only through the payment, so the payment has to be an
    // entry that the action changes. Otherwise the state before the action would already count as
    // paid.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& entry : delivery) {
        pairs.emplace_back(payment, entry);
        pairs.emplace_back(entry, payment);
    }
    return pairs;
}

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes
// of the action.
void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

std::function<void(Playtest&)> Script(std::string lines) {
    // The closure owns the text, since it runs long after the call that made it has returned.
    return [lines = std::move(lines)](Playtest& play) {
        HearOutDialogues(play);
        play.Run(lines);
    };
}

std::vector<Action> Actions() {
    return {
        {"UpgradeWithItsTask",
         Village({{"PlayersTask_Progression", Progression(R"({"bigName":"Big_FirstStones","currentSmallIndex":1})")},
                  {"Mosque", "Mosque_2"},
                  {"Coin", 60},
                  {"WoodPlank", 3},
                  {"Stone", 2}}),
         [](Playtest& play) {
             OpenTasks(play, "Tab_Building");
             play.Run("tap Task_Bridge1/Face/Heading/Button_Go\nwait 1.5");
         },
         "tap Build", Together("amount of Coin", {"level of Bridge"})},
        {"UpgradeWithoutATask",
         Village({{"PlayersTask_Progression", Progression(firstStones)},
                  {"Mosque", "Mosque_2"},
                  {"Coin", 500},
                  {"WoodPlank", 9},
                  {"Brick", 9},
                  {"Stone", 9},
                  {"Door", 1}}),
         Script("reach Home2_0\ntap Home2_0\nwait 1.2"), "tap Build", Together("amount of Coin", {"level of Home2"})},
        {"Decoration",
         Village({{"PlayersTask_Progression", Progression(R"({"bigName":"Big_FirstStones","currentSmallIndex":2})")},
                  {"Coin", 30}}),
         Script("reach Home1_1\nhold Home1_1 1.5\nwait 1\ntap SlotButton[0]\nwait 0.5\ntap DecorationButton[0]\n"
                "wait 0.2"),
         "tap BuyItem", Together("amount of Coin", {"Home1 Garden", "PurchaseStateHome1Garden1Garden_1"})},
        {"CollectionItem",
         Village({{"PlayersTask_Progression", Progression("", R"({"taskName":"Event_YaldaNight"})")}, {"Coin", 450}}),
         [](Playtest& play) {
             // Item 0 is bought during the set-up and the game is restarted. The second pass only
             // selects item 1, so the recorded tap buys it in a home that already had a purchase
             // from the collection.
             for (const int item : {0, 1}) {
                 HearOutDialogues(play);
                 play.Run(fmt::format("reach Home1_1\nhold Home1_1 1.5\nwait 1\ntap OpenCollection\nwait 0.5\n"
                                      "tap CollectionButton[{}]\nwait 0.2",
                                      item));
                 if (item == 0)
                     play.Run("tap BuyItem\nrestart 60\ninclude resume.inc");
             }
         },
         "tap BuyItem",
         Together("amount of Coin", {"Home1 collection", "YaldaTrayPurchaseState", "itemInventoryCountYaldaTray"})},
        {"Sale", Village({{"PlayersTask_Progression", Progression(firstStones)}, {"Coin", 80}, {"Wheat", 7}}),
         Script("tap InventoryButton\nwait 0.5\ntap InventoryBox\nwait 0.4"), "tap Sell",
         Together("amount of Coin", {"amount of Wheat"})},
        {"ShopDeal",
         Village({{"PlayersTask_Progression",
                   Progression(R"({"bigName":"Big_FirstStones","currentSmallIndex":0,)"
                               R"("activeMainStates":[{"taskName":"Task_FirstStones","completedSteps":1}]})")},
                  {"Coin", 120}}),
         Script("tap ShopButton\nwait 0.5\ntap Deal_Masonry\nwait 0.4"), "tap ConfirmDeal",
         Together("amount of Coin", {"amount of Stone", "amount of Brick"})},
        {"TaskClaim",
         Village({{"PlayersTask_Progression", Progression(R"({"bigName":"Big_FreshBread","currentSmallIndex":3})")},
                  {"Bread", 4},
                  {"Egg", 2}}),
         [](Playtest& play) {
             // The spending belongs to the set-up, so that the claim alone is swept.
             OpenTasks(play, "Tab_Main");
             play.Run("tap Button_Spend\nwait 0.6\nreach Task_BreadForNeighbours");
         },
         "tap Task_BreadForNeighbours/Face/RewardRow/Claim/Button_Claim",
         Together("amount of Coin", {"amount of Gem", "task Task_BreadForNeighbours"})},
        {"DailyClaim",
         Village({{"PlayersTask_Progression", Progression(firstStones)},
                  {"DailyTask_Date", "01/01/2026 00:00:00"},
                  {"DailyTask_ActiveId", "Daily_Pigeons"},
                  {"DailyTask_StartTicks", "0"},
                  {"DailyTask_Progress", R"({"state":1,"completedSteps":0})"}}),
         [](Playtest& play) { OpenTasks(play, "Tab_DailyAndSide"); }, "tap Button_Claim",
         Together("amount of Coin", {"amount of Motivation", "DailyTask_ActiveId"})},
        {"WordWinAndReturn",
         Village({{"PlayersTask_Progression",
                   Progression(R"({"bigName":"Big_FirstStones","currentSmallIndex":2,)"
                               R"("activeMainStates":[{"taskName":"Task_EveningWords","completedSteps":3}]})",
                               R"({"taskName":"Side_WordApprentice","completedSteps":4})")},
                  {"WordGameLevel", 2}}),
         Script("tap WordGameButton\nwait 0.5\ntap PlayWordGame\nuntil WheelLetter\nwait 2\n"
                "drag WheelLetter[1] WheelLetter[2] WheelLetter[0]\nwait 1"),
         "drag WheelLetter[0] WheelLetter[2] WheelLetter[1]\nwait 2.4\ntap LeaveWordGame\ninclude resume.inc",
         {{"WordGameLevel", "amount of Coin"}, {"WordGameLevel", "amount of Motivation"}}},
        {"Skip",
         Village(
             {{"PlayersTask_Progression", Progression(firstStones)}, {"Pens", "Pens_3"}, {"Alfalfa", 2}, {"Gem", 100}}),
         Script("reach Sheep_1\ntap Sheep_1\nwait 1.2\ndrag Product_Wool Slot_1\nwait 0.2\ntap Slot_1\nwait 0.4"),
         "tap Slot_1/Skip", Together("amount of Gem", {"Pens slot 2"})},
        {"SlotPurchase",
         Village({{"PlayersTask_Progression", Progression(firstStones)}, {"Pens", "Pens_3"}, {"Coin", 300}}),
         Script("reach Hen_2\ntap Hen_2\nwait 1.2"), "tap Button_AddSlot", Together("amount of Coin", {"Pens slots"})},
        {"Planting", Village({{"PlayersTask_Progression", Progression(firstStones)}, {"Coin", 300}}),
         Script("reach Plot_1\ntap Plot_1\nwait 1.2"), "drag Product_Wheat Plot_1"},
        {"Collecting",
         Village({{"PlayersTask_Progression",
                   Progression(R"({"bigName":"Big_FirstStones",)"
                               R"("activeMainStates":[{"taskName":"Task_WorkersWheat","completedSteps":5}]})")}}),
         Script("reach Plot_1\ntap Plot_1\nwait 1.2\ndrag Product_Wheat Plot_1\nwait 21"), "tap Plot_1"},
        // The hour at the limit was not spent refilling, and a kill after the purchase must not credit it.
        {"PurchaseAfterAnHourAtFullMotivation",
         Village({{"PlayersTask_Progression", Progression(firstStones)},
                  {"Coin", 300},
                  {"Gem", 10},
                  {"Motivation", 10},
                  {"Motivation_LastExitTimeUtc", std::to_string(VirtualClock().utcNow.ticks)},
                  {"Motivation_RemainingTime", 100.0f}}),
         [](Playtest& play) {
             // The save starts with 10 motivation, and the tea brings it to the limit of 20. The
             // expected texts make sure that the set-up has reached the state that the case
             // depends on.
             HearOutDialogues(play);
             play.Run("tap ShopButton\nwait 0.5\ntap Deal_Tea\nwait 0.4\ntap ConfirmDeal\nwait 0.5\n"
                      "expect text MotivationWindow/Amount \"20 / 20\"\ntap ShopPageView/Frame/Close\nwait 0.5");
             // An hour passes in a single frame while the window is full. The planks then bring it
             // down to 18, so there is room again, and an hour credited late would show as more
             // than 18 after a relaunch.
             play.SlowFrame(3600);
             play.Run("reach Carpentry\ntap Carpentry\nwait 1.2\ndrag Product_WoodPlank Slot_1\nwait 0.5\n"
                      "expect text MotivationWindow/Amount \"18 / 20\"\ntap 540 1700\nwait 0.6\n"
                      "tap ShopButton\nwait 0.5\ntap Deal_Masonry\nwait 0.4");
         },
         "tap ConfirmDeal",
         {{"amount of Coin", "amount of Motivation"}}},
    };
}

class KillSweep : public testing::TestWithParam<Action> {};

TEST_P(KillSweep, EveryFrameLeavesAWholeMoment) {
    const Action& action = GetParam();
    // The content is read once here, and not by every launch.
    Playtest().Game();

    Game game(action.save);
    game.play.Run("include resume.inc");
    action.setUp(game.play);

    // Every save that the disk holds after a frame or a write, and every moment that the game has been in, with the
    // clock of the first frame that it was in.
    std::vector<Kept> disks{{game.disk.values, game.play.clock}};
    // The running preferences may be ahead of the disk: they tell what the player has seen, the
    // disk what a kill would leave. The map is keyed by the whole save, and try_emplace keeps the
    // first clock for one that comes back.
    std::map<PreferenceValues, VirtualClock> moments{{game.preferences->Values(), game.play.clock}};
    bool isWatching = true;
    // Catches the states within a frame. Two writes in one frame give two recordings, where the
    // frame hook alone would see only the second.
    game.disk.onWrite = [&] {
        if (isWatching)
            disks.push_back({game.disk.values, game.play.clock});
    };
    game.play.playFrame = [&](Runtime& runtime) {
        // The hook replaces the playing of a frame, so it has to advance the game itself, and does
        // so first, to record the result of the frame.
        runtime.Frame();
        if (isWatching) {
            disks.push_back({game.disk.values, game.play.clock});
            moments.try_emplace(game.preferences->Values(), game.play.clock);
        }
    };
    // On to the next save, which comes at the latest with the pause.
    game.play.Run(action.action);
    game.play.Wait(1);
    game.play.Away(0);
    // Set before the quit, so that nothing written while the game shuts down is taken for a state
    // of the action.
    isWatching = false;
    // Taken from the preferences and not from the disk, so the final state to compare with does
    // not depend on the save having been written. If an equal save is in the map already, its
    // earlier clock stays there.
    const Kept last{game.preferences->Values(), game.play.clock};
    moments.try_emplace(last.save, last.clock);
    // One game runs at a time.
    game.play.Quit();

    const Ledger before = Relaunch(disks.front().save, disks.front().clock);
    const Ledger after = Relaunch(last.save, last.clock);
    // Say the action ends with 10 coins and level 1, from 60 coins and level 0. Then 60 with 0 and
    // 10 with 1 pass, 10 with 0 fails on the pair that starts with the coins, and 60 with 1 on the
    // pair that starts with the level.
    const auto expectPaid = [&](const Ledger& found, const std::string& where) {
        for (const auto& [first, second] : action.paidTogether)
            if (Entry(found, first) == Entry(after, first))
                EXPECT_EQ(Entry(found, second), Entry(after, second))
                    << where << ", with " << first << " " << Entry(found, first);
    };
    // The disk at the start may hold an older save than the game's first recorded moment, so its
    // ledger is admitted explicitly.
    std::set<Ledger> lived{before};
    for (const auto& [moment, clock] : moments) {
        const Ledger ledger = Relaunch(moment, clock);
        // The game's own moments are held to the same rule. Without this, a payment split over two
        // frames would put its half-done state among the permitted ledgers and go unnoticed.
        expectPaid(ledger, "a moment");
        lived.insert(ledger);
    }

    std::set<PreferenceValues> different;
    const bool isEveryFrame = Effort::Choose(0, 1) == 1;
    int relaunches = 0;
    for (std::size_t kill = 0; kill < disks.size(); ++kill) {
        // The insertion must come first in the condition: the other way round, the long form would
        // skip it and print no different saves at the end. In the short form, recordings A, A, B,
        // A are relaunched at 0 and 2 only, whatever their clocks.
        if (!different.insert(disks[kill].save).second && !isEveryFrame)
            continue;
        ++relaunches;
        const std::string where = fmt::format("killed at save {} of {}", kill, disks.size());
        const Ledger found = Relaunch(disks[kill].save, disks[kill].clock);
        expectPaid(found, where);
        // The ledger has to match a single moment in full. Coins from after a purchase with goods
        // from before it fail, although each entry was true at some time.
        EXPECT_TRUE(lived.contains(found))
            << where << ", which differs from the save before" << Differences(found, before)
            << "\nand from the save after" << Differences(found, after);
    }
    fmt::print("{}: {} saves, {} of them different; {} moments, {} ledgers; {} relaunches\n", action.name, disks.size(),
               different.size(), moments.size(), lived.size(), relaunches);
}

// The name becomes part of the test's name, so each action needs a different one, made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Robustness, KillSweep, testing::ValuesIn(Actions()),
                         [](const auto& test) { return test.param.name; });

} // namespace
