/*
 * Follows a dialogue from the event that triggers it, through the shared queue and the window that
 * shows it page by page, to the saved DialogueQueue value. A dialogue stays at the head of the
 * queue until its last page is read, so an interrupted one begins again. Two tests put a memory
 * disk under the preferences to tell what a kill loses from what is kept. The last test checks the
 * content itself: triggers, the templates they name and the length of each page.
 */
#include <set>

#include <gtest/gtest.h>

#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/TaskBunch.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/BaseBuilding/Base/Base_DataContainer.h"
#include "GamePlay/BaseBuilding/Dialogue/Ui_DialogueSystem_ShowSequentially.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/Shared/Dialogue/DialogueTriggers.h"
#include "GamePlay/Shared/Dialogue/TextTypewriterEffect.h"
#include "Support/MemoryDisk.h"
#include "playtest/Playtest.h"

namespace {

template <class T = DialougeSettings_BaseClass>
Ref<T> Named(std::string_view name) {
    return Assets().Find<T>(name);
}

template <class T>
Ref<T> InTemplate(std::string_view name) {
    return Assets().FindTemplate(name)->GetComponent<T>();
}

struct Village : Playtest {
    Village() { Run("include start.inc"); }

    static Ui_DialogueSystem_ShowSequentially& Pager() { return *Scene::Find<Ui_DialogueSystem_ShowSequentially>(); }
    static void Queue(std::string_view name) { Shared<SharedDilogueSettings>()->Enqueue(Named(name)); }
    static std::string OnScreen() { return Sight::FindVisible("Speech") ? Pager().DialougeSettings->name : ""; }

    void Read(std::size_t pages) {
        for (std::size_t i = 0; i < pages; ++i)
            Run("include page.inc");
    }
    // The page count is taken once, before the first page turns, because the window may already
    // show the next dialogue afterwards. It expects to begin on the first page.
    void ReadToTheEnd() { Read(Pager().DialougeSettings->dialogues.size()); }
};

} // namespace

TEST(Dialogue, EachTriggerQueuesOnlyWhatItsEventIsAbout) {
    // In the middle of the tutorial, so that nothing leaves the queue.
    Playtest game;
    game.Run("include launch.inc");
    // Empties the queue as it reads, so each raise below starts from nothing. Names are joined
    // without a separator; a second dialogue would make the string longer and fail the comparison.
    const auto queued = [] {
        std::string names;
        for (const auto queue = Shared<SharedDilogueSettings>(); queue->HasItems();)
            names += queue->Dequeue()->name;
        return names;
    };
    const auto raise = [&]<class Channel>(const Ref<Channel>& channel, const auto& payload) {
        channel->Raise(payload);
        return queued();
    };
    const auto task = [](std::string_view name) { return Named<BaseTask>(name); };
    const auto big = [](std::string_view name) { return Named<TaskBunch_Big_So>(name); };

    EXPECT_EQ(queued(), "");
    EXPECT_EQ(raise(Shared<EventSo_TaskStarted>(), task("Task_HerbBed")), "Dialogue_HowToDecorate");
    EXPECT_EQ(raise(Shared<EventSo_TaskCompleted>(), task("Task_HerbBed")), "");
    EXPECT_EQ(raise(Shared<EventSo_TaskCompleted>(), task("Task_FirstDoor")), "Dialogue_RahimsSaw");
    EXPECT_EQ(raise(Shared<RewardOfTaskCollected_EventSo>(), task("Task_HerbBed")), "Dialogue_StrayCat");
    EXPECT_EQ(raise(Shared<EventSo_BigStarted>(), big("Big_RedGold")), "Dialogue_GrandfathersJar");
    EXPECT_EQ(raise(Shared<EventSo_BigCompleted>(), big("Big_RedGold")), "");
    EXPECT_EQ(raise(Shared<EventSo_BigCompleted>(), big("Big_Nowruz")), "Dialogue_Nowruz");
    EXPECT_EQ(raise(Shared<BaseUpgraded_EventSo>(), InTemplate<Base_DataContainer>("Bridge_1")),
              "Dialogue_PlankWalkway");
    EXPECT_EQ(raise(Shared<ItemPurchased_EventSo>(), InTemplate<Item_DataContainer>("Mosque_Pool_1")),
              "Dialogue_TheBasin");
    EXPECT_EQ(raise(Shared<ItemPurchased_EventSo>(), InTemplate<Item_DataContainer>("Mosque_Pool_2")), "");
    // This event carries no level, so the saved value has to be set before it is raised. Level 7
    // queues nothing and 8 does.
    for (const auto& [level, expected] : {std::pair{7, ""}, {8, "Dialogue_WordsRunInTheFamily"}}) {
        game.SetSaved("WordGameLevel", level);
        Shared<EventSo_WordGameLevelChanged>()->Raise();
        EXPECT_EQ(queued(), expected);
    }
}

TEST(Dialogue, WaitsItsTurnAndIsSavedUntilItHasBeenRead) {
    Village game;
    for (const auto* name : {"Dialogue_TheBasin", "Dialogue_Goldfish", "Dialogue_TheLantern"})
        game.Queue(name);
    game.Wait(0.5);
    EXPECT_EQ(game.OnScreen(), "Dialogue_TheBasin");
    game.Read(1);
    // One page has been read, yet the dialogue still heads the saved list; it leaves only when it
    // is finished.
    game.Run("away 5\nexpect pref DialogueQueue \"Dialogue_TheBasin|Dialogue_Goldfish|Dialogue_TheLantern\"");

    // Closed in the middle, it begins again.
    game.Run("restart 5\ninclude resume.inc\nwait 0.5");
    EXPECT_EQ(game.OnScreen(), "Dialogue_TheBasin");
    EXPECT_EQ(game.Pager().PageIndex(), 0);
    game.ReadToTheEnd();
    EXPECT_EQ(game.OnScreen(), "Dialogue_Goldfish");
    game.Run("away 5\nexpect pref DialogueQueue \"Dialogue_Goldfish|Dialogue_TheLantern\"");
    game.ReadToTheEnd();
    EXPECT_EQ(game.OnScreen(), "Dialogue_TheLantern");
    game.ReadToTheEnd();
    game.Run("expect hidden DialogueWindow\nrestart 5\nexpect pref DialogueQueue \"\"");
}

TEST(Dialogue, OneThatIsDueReachesTheDiskWithTheNextFlush) {
    MemoryDisk disk({{"InProductionNotice", "1"}, {"InitialResourcePack", 1}, {"tutorialLevel", 8}});
    // Outlives the game, which uses it until its end. Each launch builds new preferences from the
    // disk, as a new process would, so nothing held in memory carries over.
    std::optional<Preferences> preferences;
    Playtest game;
    game.onLaunch = [&] { Provide<Preferences>(preferences.emplace(disk)); };
    game.Run("include resume.inc");
    Village::Queue("Dialogue_TheBasin");
    game.Wait(0.5);
    EXPECT_EQ(Village::OnScreen(), "Dialogue_TheBasin");

    // Whatever saves next (a task's progress, a purchase) takes the dialogue along; a kill then loses neither.
    Prefs().Flush();
    // The copy is taken before quitting and put back after it, so whatever an orderly exit writes
    // is undone and the next launch finds what a kill would have left.
    const PreferenceValues killed = disk.values;
    game.Quit();
    disk.values = killed;
    game.Run("restart 5\ninclude resume.inc\nwait 0.5");
    EXPECT_EQ(Village::OnScreen(), "Dialogue_TheBasin");
}

TEST(Dialogue, AKillBringsBackWhatIsDueButNothingThatHasBeenRead) {
    // The second of two, from where it waits its turn to where it has been read.
    const std::tuple<const char*, int, std::vector<std::string>> moments[] = {
        {"queued", 0, {"Dialogue_TheBasin", "Dialogue_Goldfish"}},
        {"on screen", 1, {"Dialogue_Goldfish"}},
        {"just read", 2, {}},
    };
    // The number says how many dialogues are read before the kill. With 0 both come back, with 1
    // the second alone, with 2 none. The one explicit flush comes before the reading, so reading
    // must itself bring the disk up to date.
    for (const auto& [moment, read, comingBack] : moments) {
        SCOPED_TRACE(moment);
        MemoryDisk disk({{"InProductionNotice", "1"}, {"InitialResourcePack", 1}, {"tutorialLevel", 8}});
        std::optional<Preferences> preferences;
        Playtest game;
        game.onLaunch = [&] { Provide<Preferences>(preferences.emplace(disk)); };
        const auto readToTheEnd = [&] {
            // The counter starts from the size of the dialogue now on screen and does not ask
            // again, as the pager moves on to the next one.
            for (std::size_t page = Village::Pager().DialougeSettings->dialogues.size(); page > 0; --page)
                game.Run("include page.inc");
        };
        game.Run("include resume.inc");
        Village::Queue("Dialogue_TheBasin");
        Village::Queue("Dialogue_Goldfish");
        game.Wait(0.5);
        // As the task that they hang on does.
        Prefs().Flush();
        for (int dialogue = 0; dialogue < read; ++dialogue)
            readToTheEnd();

        const PreferenceValues killed = disk.values;
        game.Quit();
        disk.values = killed;
        game.Run("restart 5\ninclude resume.inc\nwait 0.5");
        std::vector<std::string> shown;
        // Stops at three, one more than was queued, so a dialogue that kept returning would fail
        // the comparison instead of looping without end.
        for (std::string name; !(name = Village::OnScreen()).empty() && shown.size() < 3;) {
            shown.push_back(name);
            readToTheEnd();
        }
        EXPECT_EQ(shown, comingBack);
    }
}

TEST(Dialogue, TheFirstTapCompletesTheTextAndTheNextTurnsThePage) {
    Village game;
    game.Queue("Dialogue_TheBasin");
    const auto label = Scene::FindNamed("Speech")->GetComponent<Text>();
    // The first character is there at once, and 0.68 seconds later there are 20, so the text is
    // still being typed when the taps begin.
    EXPECT_EQ(label->visibleCharacters, 1);
    game.Wait(0.68);
    EXPECT_EQ(label->visibleCharacters, 20);

    // The second tap of each pair comes too soon to count, and none reaches the dock.
    for (const int page : {0, 1}) {
        game.Run("tap ShopButton\ntap ShopButton\nwait 0.2\nexpect hidden SlideUp");
        EXPECT_EQ(game.Pager().PageIndex(), page);
        // A value of -1 shows the whole text. In the first round the first tap completes page 0.
        // In the second it turns to page 1, whose text has just begun, so the value is not -1. If
        // the second tap counted, the page index would be one ahead.
        EXPECT_EQ(label->visibleCharacters == -1, page == 0);
    }
    game.Run("expect visible LeftPortrait\nexpect hidden RightPortrait\nexpect text LeftName \"گلنار\"");
}

TEST(Dialogue, AfterTheFirstWordLevelItLeadsToAPlank) {
    Village game;
    game.Queue("Dialogue_FirstPlank");
    game.Read(2);
    // Two reading gestures do not get past this page: it waits for the press on the finger that
    // follows.
    EXPECT_EQ(game.Pager().PageIndex(), 0);
    game.Run(R"(hold Fingertip 0.3
                wait 1.2
                expect hidden Speech
                drag DragFrom DragTo
                wait 1
                expect pref Motivation 18
                expect hidden DragFrom)");
    game.Queue("Dialogue_Goldfish");
    game.Wait(0.5);
    EXPECT_EQ(game.OnScreen(), "Dialogue_Goldfish");
}

TEST(Dialogue, AfterTheMosquesUpgradeItLeadsToTheGarage) {
    Village game;
    game.Queue("Dialogue_GrandfathersPickup");
    game.Read(4);
    // Queued while the finger still leads the player, it must stay off the screen until the garage
    // has been tapped, and then appear by itself.
    game.Queue("Dialogue_Goldfish");
    game.Run(
        "expect hidden Speech\ninclude finger.inc\nwait 0.3\nexpect hidden Fingertip\nexpect visible UpgradePanel");
    EXPECT_EQ(game.OnScreen(), "Dialogue_Goldfish");
}

TEST(Dialogue, EveryStoryDialogueHasATriggerAndEveryPageFitsTheBox) {
    Village game;
    // Any dialogue will do here. It brings up the speech box, whose laid-out size and label are
    // then used to measure all the other pages.
    game.Queue("Dialogue_Goldfish");
    const auto label = Scene::FindNamed("Speech")->GetComponent<Text>();
    const Vec2 room = label->Owner().LocalRect().Size();

    std::set<std::string> triggered;
    // Walks the calls of each trigger type's vantorEvent and notes the asset that each call passes
    // on. Every type listed must be present in the scene, and each call must carry an object,
    // since std::get throws otherwise.
    const auto collect = [&]<class... Triggers>() {
        for (const Callbacks* list : {&Scene::Find<Triggers>()->vantorEvent...})
            for (const Callbacks::Call& call : list->calls)
                triggered.insert(std::get<Ref<Object>>(call.argument)->DebugName());
    };
    collect.operator()<Dialogue_Functions_ItemPurchase, Dialogue_Functions_UpgradeBase, Dialogue_Functions_WordGame,
                       Dialogue_Functions_BigCompleted, Dialogue_Functions_BigStarted, Dialogue_Functions_TaskCollected,
                       Dialogue_Functions_TaskCompleted, Dialogue_Functions_TaskStarted>();

    for (const std::string& name : Service<ContentFiles>().ConcreteNames(ContentFiles::Kind::Asset)) {
        if (!name.starts_with("Dialogue_") && !name.starts_with("Lesson_"))
            continue;
        const auto dialogue = Named(name);
        EXPECT_TRUE(triggered.contains(name) || name.starts_with("Lesson_")) << name;
        // The name is put together as the templates are named: base Bridge at level 1 gives
        // Bridge_1. A misspelt base or a level that does not exist finds no template and fails
        // here.
        if (const auto upgrade = dialogue.As<DialogueSetting_UpgradeBase_So>())
            EXPECT_TRUE(Assets().FindTemplate(fmt::format("{}_{}", upgrade->BaseName, upgrade->BaseLevel))) << name;
        if (const auto item = dialogue.As<DialogueSetting_ItemPurchased_So>())
            EXPECT_TRUE(item->IsAbout(InTemplate<Item_DataContainer>(item->BaseName + "_" + item->ItemName))) << name;
        for (const Dialogue& page : dialogue->dialogues) {
            // Measured at the box's width, so line breaks count: the wrapped text may be as high
            // as the box but no higher.
            label->SetText(page.DialogueText);
            EXPECT_LE(label->PreferredHeight(room.x), room.y) << page.DialogueText;
        }
    }
}
