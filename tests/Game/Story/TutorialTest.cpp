/*
 * Plays the whole tutorial with a player who knows no step and just follows the finger on the
 * screen, then interrupts, disturbs or edits it to show that it can still be finished. Progress
 * lives in the saved tutorialLevel, with 8 as the end. Newcomer::Act makes one gesture and
 * FinishTutorial repeats it until the end, then checks that the village is open. Tests hook in
 * before each gesture, at launch or through values saved beforehand.
 */
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_Player.h"
#include "DataAssets/Shared/SoCommand/SoCommand_SceneManager.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"
#include "GamePlay/Shared/Tutorial/Tutorial_ShowDialogues.h"
#include "Support/MemoryDisk.h"
#include "playtest/Playtest.h"

namespace {

// Knows nothing of the steps: it does what the finger shows, and otherwise taps to read on.
struct Newcomer : Playtest {
    double pressSeconds = 0;

    static int Step() { return Prefs().GetInt("tutorialLevel", 0); }

    // The wait lets the page and its finger appear; both checks then look at the screen before the
    // gesture changes it. A drag is looked for first, then a press, and with neither shown a touch
    // near the middle reads on.
    void Act() {
        Wait(1.1);
        ExpectBoxClearOfTheFinger();
        ExpectNothingToReadUnderTheFinger();
        if (Sight::FindVisible("DragFrom"))
            Run("drag DragFrom DragTo");
        else if (Sight::FindVisible("Fingertip"))
            Hold(PlaceOf("Fingertip"), pressSeconds);
        else
            Hold({540, 1000}, pressSeconds);
        Wait(0.5);
    }

    // Returns how many gestures it took.
    int FinishTutorial(const std::function<void()>& beforeEachGesture = [] {}) {
        int gestures = 0;
        for (; Step() < 8 && gestures < 150; ++gestures) {
            beforeEachGesture();
            // Asked again because the hook may itself have finished the tutorial, and a further
            // gesture would then act on the open village. The limit of 150 turns a stuck tutorial
            // into a failure.
            if (Step() < 8)
                Act();
        }
        EXPECT_EQ(Step(), 8);
        ExpectFreedom();
        return gestures;
    }

    void Relaunch(double secondsAway) {
        Restart(secondsAway);
        Run("include resume.inc");
    }

    static void ExpectBoxClearOfTheFinger() {
        for (const auto* cover : {"TutorialWindow/Box", "RightPortrait", "LeftPortrait", "TutorialHint"})
            for (const auto* point : {"Fingertip", "DragFrom", "DragTo"})
                if (const auto box = Sight::FindVisible(cover), target = Sight::FindVisible(point); box && target)
                    EXPECT_FALSE(ScreenRect(*box).Contains(ScreenRect(*target).Center()))
                        << cover << " in step " << Step();
    }

    // Where it touches, and the middle of its hand, which is on the screen.
    static void ExpectNothingToReadUnderTheFinger() {
        const auto tip = Sight::FindVisible("Fingertip");
        if (!tip)
            return;
        const GameObject& hand = *tip->Child("Wrist")->Child("Hand");
        const Vec2 middle = LocalToScreen(hand) * hand.LocalRect().Center();
        EXPECT_TRUE(Pointer::IsOnScreen(middle)) << "the hand in step " << Step();
        // Both the fingertip and the middle of the hand are tested against every visible label
        // that has text, since either could hide what the player is meant to read.
        for (const Vec2 point : {ScreenRect(*tip).Center(), middle})
            for (const auto& label : Scene::FindAll<Text>())
                if (!label->text.empty() && Sight::IsVisible(label->Owner()))
                    EXPECT_FALSE(ScreenRect(label->Owner()).Contains(point))
                        << label->Owner().Path() << " in step " << Step();
    }

    void ExpectFreedom() {
        Wait(0.5);
        Run("expect hidden TutorialOverlay\nexpect hidden Shield\nexpect hidden Fingertip");
        const auto player = Shared<SoCommand_Player>();
        EXPECT_TRUE(player->Allowed_MoveCamera && player->CanSelectBase("Mosque"));
        for (const std::string page : {"Tasks", "Inventory", "WordGame", "Shop"})
            EXPECT_EQ(Prefs().GetString("activeeState" + page), "true") << page;
    }
};

} // namespace

TEST(Tutorial, AFinishedStepOutlivesAKill) {
    MemoryDisk disk;
    std::optional<Preferences> preferences;
    Newcomer player;
    player.onLaunch = [&] { Provide<Preferences>(preferences.emplace(disk)); };
    player.Run("include launch.inc");
    while (Newcomer::Step() < 2)
        player.Act();

    // Nothing is flushed by the test, so step 2 must already be on the disk. Putting the copy back
    // after quitting discards what the exit wrote.
    const PreferenceValues killed = disk.values;
    player.Quit();
    disk.values = killed;
    player.Relaunch(60);
    EXPECT_EQ(Newcomer::Step(), 2);
    player.FinishTutorial();
}

TEST(Tutorial, SlowPressesNeedNoRepeatingAndEveryStepIsAnnounced) {
    std::vector<int> gestures;
    for (const double seconds : {0.0, 0.3}) {
        Newcomer player;
        player.pressSeconds = seconds;
        player.Run("include launch.inc");
        std::vector<std::pair<int, int>> announced;
        const auto channel = Shared<TutorialStepCompleted_EventSo>();
        channel->OnCompleted.Add(channel.Get(), [&](int step, int count) { announced.emplace_back(step, count); });

        gestures.push_back(player.FinishTutorial());
        ASSERT_EQ(announced.size(), 8);
        // Steps are announced from 0 and the count is 8, so the last announcement is 7 of 8.
        EXPECT_EQ(announced.back(), std::pair(7, 8));
    }
    // The first entry is for quick taps and the second for presses of 0.3 seconds: holding longer
    // must not cost extra gestures.
    EXPECT_LE(gestures[1], gestures[0]);
}

TEST(Tutorial, SurvivesARestartOnEveryPageAndAtEveryFinger) {
    for (const double secondsAway : {1, 3600}) {
        Newcomer player;
        player.Run("include launch.inc");
        std::set<std::string> interrupted;
        player.FinishTutorial([&] {
            const auto speech = Sight::FindVisible("Speech");
            const auto pointer = Scene::FindNamed("PointerFromAbove");
            // Step, text and finger together name a moment. Each moment is interrupted once, the
            // first time it is seen; otherwise the same page would restart over and over. The 130
            // coins at the end show that the restarts neither repeat nor lose a reward.
            const std::string moment = fmt::format("{} {} {}", Newcomer::Step(), speech ? *Sight::TextOf(*speech) : "",
                                                   pointer ? pointer->Path() : "");
            if (interrupted.insert(moment).second)
                player.Relaunch(secondsAway);
        });
        player.Run("expect pref Coin 130");
    }
}

TEST(Tutorial, StrayTouchesCannotStrandThePlayer) {
    for (const unsigned seed : {1, 2, 3}) {
        Newcomer player;
        player.shuffleSeed = seed;
        player.Run("include launch.inc");
        // The seed is fixed, so the touches of a failing round come out the same when it is run
        // again.
        std::mt19937 chance(seed);
        const auto anywhere = [&] { return Vec2(chance() % 1080, chance() % 1920); };
        // Stray touches stop on the last page of step 7. One more could end the tutorial, and
        // those after it would act on the open village and might change the coins and gems counted
        // at the end.
        const auto isAboutToEnd = [] {
            const auto pager = Scene::Find<Tutorial_ShowDialogues>();
            return Newcomer::Step() == 8 || (Newcomer::Step() == 7 && pager &&
                                             pager->PageIndex() + 1 >= std::ssize(pager->DialougeSettings->dialogues));
        };
        player.FinishTutorial([&] {
            // Of twelve touches, numbers 3, 7 and 11 are drags, 0, 5 and 10 are presses of 0.7
            // seconds, and the other six are short taps.
            for (int i = 0; i < 12 && !isAboutToEnd(); ++i) {
                if (i % 4 == 3)
                    player.Drag({anywhere(), anywhere()});
                else
                    player.Hold(anywhere(), i % 5 == 0 ? 0.7 : 0);
            }
        });
        player.Run("expect pref Coin 130\nexpect pref Gem 10");
    }
}

// The press that turns the page, on the page that moves the camera to the carpentry or on the one that asks for a tap
// on it, goes on as each of these gestures.
TEST(Tutorial, TheCarpentryThatItAsksForIsInViewWhateverTheFingersDidAsItsPageTurned) {
    const std::vector<std::pair<const char*, std::function<void(Playtest&)>>> gestures{
        {"drag", [](Playtest& game) { game.Drag({{540, 1000}, {900, 1500}, {100, 300}}); }},
        {"pinch",
         [](Playtest& game) {
             // Two fingers start 300 apart and end 700 apart, at 200 and 900. Each of the 40 moves
             // gets its own frame, so the game sees a spreading motion and not one jump.
             InputQueue& input = Service<InputQueue>();
             input.Press(0, {400, 1000});
             game.Frames(1);
             input.Press(1, {700, 1000});
             for (int step = 1; step <= 40; ++step, game.Frames(1)) {
                 input.Move(0, {400 - 5 * step, 1000});
                 input.Move(1, {700 + 5 * step, 1000});
             }
             input.Release(0, {200, 1000});
             input.Release(1, {900, 1000});
             game.Frames(2);
         }},
        {"hold", [](Playtest& game) { game.Hold({540, 1300}, 0.8); }},
        // As in the margin of a window of another shape, over the mist beside the screen.
        {"tap beside the screen", [](Playtest& game) { game.Tap(Vec2(-15, 230)); }},
    };
    // Gives -1 outside step 6 or with no speech showing, so the loop below goes on until the page
    // in question has really appeared.
    const auto page = [] {
        const auto pager = Scene::Find<Tutorial_ShowDialogues>();
        return pager && Newcomer::Step() == 6 && Sight::FindVisible("Speech") ? pager->PageIndex() : -1;
    };
    for (const int pageTurned : {0, 1}) {
        for (const auto& [name, gesture] : gestures) {
            SCOPED_TRACE(fmt::format("{} on page {}", name, pageTurned));
            Newcomer player;
            player.SetSaved("tutorialLevel", 6);
            player.SetSaved("activeeStateTasks", "true");
            player.Run("include launch.inc");
            // Ten gestures at most lead to the page; the assertion after them stops the test if it
            // was not reached.
            for (int gestures = 0; gestures < 10 && page() < pageTurned; ++gestures)
                player.Act();
            ASSERT_EQ(page(), pageTurned);
            player.Wait(4);
            gesture(player);
            player.Wait(0.5);
            // Both rounds have to arrive at page 2. From page 0 the gesture turns to page 1 and
            // one more page is read; from page 1 the gesture itself turns to page 2.
            if (pageTurned == 0)
                player.Run("include page.inc");
            ASSERT_EQ(page(), 2);
            player.Run("include finger.inc");
            EXPECT_EQ(Newcomer::Step(), 7);
        }
    }
}

// As after a crash: the step was saved, and what it builds on was not.
TEST(Tutorial, GoesOnFromAnySavedStepInAnUntouchedVillage) {
    // A negative number stands for a damaged value and must not keep the player from finishing.
    // The other steps begin with none of the earlier ones played.
    for (const int step : {-5, 2, 3, 4, 5, 6, 7}) {
        Newcomer player;
        player.SetSaved("tutorialLevel", step);
        for (const std::string page : {"Tasks", "Inventory"})
            player.SetSaved("activeeState" + page, "true");
        player.Run("include launch.inc");
        player.FinishTutorial();
    }
}

TEST(Tutorial, AStepStaysOutOfOtherScenesAndStartsOverInTheVillage) {
    Playtest game;
    game.Run("include launch.inc\ninclude page.inc");
    const auto scenes = Shared<SoCommand_SceneManager>();
    // One page was read before leaving, so the page index of 0 after the return shows that the
    // step began anew and did not resume.
    scenes->LoadScene(scenes->key_WordGameScene, SoCommand_SceneManager::E_LoadingType::Slider);
    game.Run("include resume.inc\nwait 1\nexpect hidden Speech\nexpect hidden Shield");
    scenes->LoadScene(scenes->key_Basebuilding1Scene, SoCommand_SceneManager::E_LoadingType::Slider);
    game.Run("include resume.inc\nwait 1\nexpect visible Speech");
    EXPECT_EQ(Scene::Find<Tutorial_ShowDialogues>()->PageIndex(), 0);
}

TEST(Tutorial, OnlyTheLatestStepStays) {
    Playtest game;
    game.Run("include launch.inc");
    const auto manager = Scene::Find<GeneralManager_Tutorial>();
    // Two steps forward with no frame in between: the step passed over must not remain beside the
    // latest. The short wait gives both time to settle before the children are counted.
    manager->GoNextLevel();
    manager->GoNextLevel();
    game.Wait(0.2);
    ASSERT_EQ(manager->Owner().Children().size(), 1);
    EXPECT_EQ(manager->Owner().Child(0)->name, "Step3_Sowing");
}

// The steps find the pages that they act on by name, so talk may come and go around them.
TEST(Tutorial, PagesAddedOrTakenOutKeepItFinishable) {
    const auto lessons = [] {
        std::vector<Ref<DialougeSettings_BaseClass>> lessons;
        const auto manager = Assets().FindTemplate("TutorialManager")->GetComponent<GeneralManager_Tutorial>();
        for (const Address& step : manager->reference_Tutorial)
            lessons.push_back(
                Assets().FindTemplate(step.key)->GetComponent<Tutorial_ShowDialogues>()->DialougeSettings);
        return lessons;
    };
    // A page is mere talk if it has no name, sets no condition for leaving and calls nothing.
    // Those are the pages a step does not depend on, so one may be removed.
    const auto isTalk = [](const Dialogue& page) {
        return page.Name.empty() && !page.ExitCondition && page.VantorEvent_Enforce.calls.empty();
    };
    const std::vector<std::function<void(std::vector<Dialogue>&)>> edits{
        [](std::vector<Dialogue>& pages) {
            // Built before the insertion, while the front page whose speaker it borrows is still
            // in place. Inserting it moves every other page up by one.
            Dialogue talk{.dialogue_CharacterData = pages.front().dialogue_CharacterData, .DialogueText = "خب…"};
            pages.insert(pages.begin(), talk);
        },
        [&](std::vector<Dialogue>& pages) {
            // Removes the first page of mere talk, but leaves a lesson of a single page alone,
            // since it would otherwise have nothing to show.
            if (const auto talk = std::ranges::find_if(pages, isTalk); pages.size() > 1 && talk != pages.end())
                pages.erase(talk);
        },
    };
    for (const auto& edit : edits) {
        Newcomer player;
        // The edit runs as the game launches, before the player makes a first gesture, on the
        // dialogue assets that the manager's step templates refer to.
        player.onLaunch = [&] {
            for (const auto& lesson : lessons())
                edit(lesson->dialogues);
        };
        player.Run("include launch.inc");
        player.FinishTutorial();
    }
}

TEST(Tutorial, DevelopmentModeSkipsIt) {
    Playtest game;
    game.options.launch.settings.developmentMode = true;
    // Skipping saves no step at all, so the tutorial is passed over without being recorded as
    // finished.
    game.Run("include launch.inc\nwait 1\nexpect hidden Shield\nexpect pref tutorialLevel none");
}
