/*
 * Plays the word game by touch and by mouse and checks what it announces, shows, sounds, saves and
 * pays. Open starts the scene WordGame at a saved level and records the announced words; PathOf
 * turns a word into points on the screen, which Spell and the mouse tests drag through. Two tests
 * run start.inc instead of calling Open, so announced stays empty in them.
 */
#include <gtest/gtest.h>

#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/Text.h"
#include "GamePlay/WordGame/Board/ExtraWordBar.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"
#include "GamePlay/WordGame/Circle/LineRendererHandler.h"
#include "GamePlay/WordGame/Visit/Ui_LevelTitle.h"
#include "playtest/Playtest.h"

namespace {

using Words = std::vector<std::string>;

// The caller doesn't await this but runs six frames after it, so both loading and activating have
// to be done within them.
Task<> SwitchToWordGame() {
    co_await Scene::ActivateAsync(co_await Scene::LoadAsync("WordGame"));
}

class WordGame : public testing::Test {
protected:
    // The saved level is an index from 0, so 0 plays WordLevel001. Scene and level are set before
    // the first frame runs, so that the game starts with them.
    void Open(int savedLevel) {
        game.firstScene = "WordGame";
        game.SetSaved("WordGameLevel", savedLevel);
        game.Frames(3);
        const auto released = Shared<Event_OnMainCircleClickedUp>();
        released->OnMainCircleClickedUp.Add(&*released, [this](const std::string& word) { announced.push_back(word); });
    }

    static const TargetWorlds_So& Level() { return *Shared<SharedTargetWord_So>()->SharedTargetWorlds_So; }
    static std::vector<Vec2> PathOf(const std::string& word) {
        std::vector<Vec2> path;
        for (const auto& box : BoxesFor(word, Scene::FindAll<CircleMain_LetterBox>()))
            path.push_back(ScreenRect(box->Owner()).Center());
        // An empty path would be a drag without points; the exception names the word that the
        // wheel has no letters for.
        if (path.empty())
            throw std::invalid_argument("the circle cannot spell " + word);
        return path;
    }
    Vec2 Letter(int index) { return game.PlaceOf(fmt::format("WheelLetter[{}]", index)); }
    void Spell(const std::string& word) { game.Drag(PathOf(word)); }
    // The target words alone win a level, so the extra words are left out.
    void Win() {
        for (const std::string& word : Level().AllTargetWords)
            Spell(word);
    }

    // Declared before game and so destroyed after it, since the listener from Open pushes into
    // this vector.
    Words announced;
    Playtest game;
};

TEST_F(WordGame, EveryLevelFitsTheScreenAndIsWonByDraggingUntilTheDockShowsItsEnd) {
    game.Run("include start.inc");
    const auto levels = Shared<AllTargetWords_So>()->AllTargetWords;
    for (int won = 0; const auto& level : levels) {
        SCOPED_TRACE(level->name);
        SwitchToWordGame();
        game.Frames(6);
        // Compares the objects themselves: the level in play must be the one that the loop has
        // reached, so the win before it has to have moved the saved level on.
        ASSERT_EQ(&Level(), &*level);

        const Rect board = ScreenRect(*Scene::FindNamed("Board"));
        const Rect bar = ScreenRect(*Scene::FindNamed("BonusBar/Track"));
        // A union grows only if something lies outside, so equality means that the board and the
        // bar are both within the screen.
        EXPECT_EQ(Service<Screen>().Bounds().Union(board).Union(bar), Service<Screen>().Bounds());
        for (const char* neighbour : {"BonusBar/Track", "LevelBanner", "LetterWheel/Disc"})
            EXPECT_FALSE(board.Overlaps(ScreenRect(*Scene::FindNamed(neighbour)))) << neighbour;

        Win();
        // After the first win the saved number is 1; after the last it equals the size of the
        // list, one past the last index.
        ASSERT_EQ(Prefs().GetInt("WordGameLevel", 0), ++won);
    }
    // The story's remarks on the wins would cover the dock.
    Shared<SharedDilogueSettings>()->Clear();
    // It names the level that repeats.
    game.Run("wait 2.4\ntap LeaveWordGame\ninclude resume.inc\ntap WordGameButton\nwait 0.5\n"
             "expect visible EndPanel\nexpect hidden RewardPanel\ntap OpenStorePage\nexpect text NextLevel \"" +
             LevelTitle(static_cast<int>(levels.size()) - 1) + "\"");
}

TEST_F(WordGame, TheDockPageShowsTheLettersOfTheLevelToCome) {
    // As an index from 0, the saved 5 means the sixth level.
    game.SetSaved("WordGameLevel", 5);
    game.Run("include start.inc\ntap WordGameButton\nwait 0.5");
    Words shown;
    for (const auto& letter : Scene::FindNamed("Emblem/Letters")->Children())
        shown.push_back(letter->Child("Glyph")->GetComponent<Text>()->text);
    EXPECT_EQ(shown, Shared<AllTargetWords_So>()->AllTargetWords.at(5)->AllLettersInCircleWord);
}

TEST_F(WordGame, ASavedLevelOutsideTheListPlaysTheNearestOne) {
    // Minus five plays index 0, and the win then saves 1 and not -4: the bad number is replaced,
    // not counted on from.
    Open(-5);
    EXPECT_EQ(Level().name, "WordLevel001");
    game.Run("expect visible HowToPlay/Advice");
    Win();
    game.Run("expect hidden HowToPlay/Advice\nexpect pref WordGameLevel 1\nset WordGameLevel 2147483647\nrestart "
             "0\nwait 0.1");
    const auto all = Shared<AllTargetWords_So>();
    EXPECT_EQ(Level().name, all->AllTargetWords.back()->name);
    // The saved number itself must be back at the last index; adding one to 2147483647 would
    // overflow.
    EXPECT_EQ(Prefs().GetInt("WordGameLevel", 0), all->LastIndex());
}

TEST_F(WordGame, TheSelectionFollowsTheFingerAndIsAnnouncedOnce) {
    Open(0);
    const Vec2 middle = game.PlaceOf("Disc");
    // Going back to the letter before takes the last one off, so 0, 1, 2, 1 leaves 0 and 1.
    game.Drag({Letter(0), Letter(1), Letter(2), Letter(1)});
    // The middle of the disc holds no letter, and returning to the last letter neither repeats nor
    // removes it.
    game.Drag({Letter(0), Letter(1), middle, Letter(1)});
    // Letter 0 is taken already and is not the one just before the last, so returning to it
    // changes nothing and all three stay.
    game.Drag({Letter(0), Letter(1), Letter(2), Letter(0)});
    // A drag may start between the letters and end off the wheel; only the letters on its way
    // count.
    game.Drag({middle, Letter(1), Letter(0), Vec2(540, 1500)});
    game.Tap(Letter(2));
    game.Tap(middle);
    // Six gestures give five words, because the tap on the middle chose no letter.
    EXPECT_EQ(announced, (Words{"پو", "پو", "پوت", "وپ", "ت"}));

    auto& input = Service<InputQueue>();
    input.Press(Touch::MouseId, Letter(2));
    game.Frames(2);
    input.Move(Touch::MouseId, Letter(0));
    game.Frames(2);
    // Nineteen fits three anchors with eight points in each gap, 3 + 2 * 8, which leaves one
    // anchor beside the two letters.
    EXPECT_EQ(Scene::Find<LineRenderer>()->positions.size(), 19u);
    input.Release(Touch::MouseId, Letter(0));
    game.Frames(2);
    EXPECT_EQ(announced.back(), "تپ");
    EXPECT_TRUE(Scene::Find<LineRenderer>()->positions.empty());
}

// The desktop's mouse, through the window's events: resting or passing it is no touch, and a drag is one word.
TEST_F(WordGame, AMouseSpellsWhatItDragsAcrossAndNothingWhereItRests) {
    Open(1);
    const auto verdict = Scene::FindNamed("Verdict")->GetComponent<Animator>();
    const Vec2 alef = PathOf("ا").front();
    game.MouseTo(PathOf("ر").front());
    game.MouseTo(PathOf("ب").front());
    game.MouseTo(alef);
    game.Wait(0.5);
    EXPECT_EQ(announced, Words());

    // The mouse already rests on the first letter, so the press alone must select it, with no move
    // onto it.
    game.MousePress();
    game.MouseTo(PathOf("ب").front());
    game.MouseRelease();
    game.Wait(0.5);
    EXPECT_EQ(announced, Words{"اب"});
    EXPECT_EQ(verdict->CurrentState(), "Found");
    EXPECT_EQ(verdict->Owner().GetComponent<Image>()->sprite, Sprite::Find("ui/ButtonGreen"));
    // Checks both directions: FoundSound must be playing and each other source must be silent.
    for (const auto& source : Scene::FindNamed("Checks")->GetComponentsInChildren<AudioSource>())
        EXPECT_EQ(source->IsPlaying(), source->Owner().name == "FoundSound") << source->Owner().name;
}

TEST_F(WordGame, AMouseWinsASevenLetterLevelOneWordADrag) {
    Open(103);
    const auto verdict = Scene::FindNamed("Verdict")->GetComponent<Animator>();
    ASSERT_EQ(Level().AllLettersInCircleWord.size(), 7u);
    std::vector<std::pair<std::string, std::string>> words;
    // The extra words go first, so that the level is still open while they are judged.
    for (const std::string& word : Level().AllExtraWord)
        words.emplace_back(word, "Extra");
    for (const std::string& word : Level().AllTargetWords)
        words.emplace_back(word, "Found");
    for (std::size_t spelt = 0; const auto& [word, outcome] : words) {
        game.MouseDrag(PathOf(word));
        game.Wait(0.2);
        // Each drag must announce exactly one word, so the count keeps step with the words spelt;
        // a word too many or too few stops the test here.
        ASSERT_EQ(announced.size(), ++spelt) << word << ", then " << announced.back();
        EXPECT_EQ(announced.back(), WordOf(BoxesFor(word, Scene::FindAll<CircleMain_LetterBox>())));
        EXPECT_EQ(verdict->CurrentState(), outcome) << word;
    }
    EXPECT_EQ(Prefs().GetInt("WordGameLevel", 0), 104);
}

TEST_F(WordGame, AFailingListenerLeavesNoHalfSelection) {
    Open(0);
    game.Press(Letter(0));
    const auto line = Scene::Find<LineRendererHandler>();
    // The exception passes through Finish to its caller, yet the selection and the box's OnceCheck
    // must be reset by then.
    line->onMainCircleClickedUp->OnMainCircleClickedUp.Add(&*line, [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(line->Finish(), std::runtime_error);
    EXPECT_FALSE(line->IsSelecting());
    EXPECT_FALSE(Scene::Find<CircleMain_LetterBox>()->OnceCheck);
}

TEST_F(WordGame, EachOutcomeHasItsSound) {
    Open(1);
    // The order matters, as each attempt builds on those before. A target word sounds as found
    // once and then as repeated, an extra word is silent the second time, and the last missing
    // target word wins; spelt again after the win, it is a repeat.
    const std::pair<std::string, std::string> attempts[] = {
        {"برا", "WrongSound"}, {"اب", "FoundSound"}, {"اب", "RepeatedSound"},  {"بار", "ExtraSound"},
        {"بار", ""},           {"ابر", "WinSound"},  {"ابر", "RepeatedSound"},
    };
    for (const auto& [word, sound] : attempts) {
        Spell(word);
        std::string heard;
        for (const auto& source : Scene::FindNamed("Checks")->GetComponentsInChildren<AudioSource>()) {
            // The names are joined, so two sounds at once match no expected name. Stop keeps a
            // sound from being heard again with the next word.
            heard += source->IsPlaying() ? source->Owner().name : "";
            source->Stop();
        }
        EXPECT_EQ(heard, sound) << word;
    }
    game.Run("expect pref WordGameLevel 2");
}

TEST_F(WordGame, TheBonusBarFillsUpFromItsJarAndOnlyTheLastExtraWordPays) {
    Open(1);
    // From the jar up.
    std::vector<Ref<Image>> boxes;
    for (const auto& box : Scene::FindNamed("BonusBar/Track")->Children())
        boxes.push_back(box->Child(0)->GetComponent<Image>());
    // Sorted by place on the screen, so the test doesn't depend on the order of the children.
    std::ranges::sort(boxes, {}, [](const Ref<Image>& box) { return ScreenRect(box->Owner()).min.y; });
    ASSERT_LT(ScreenRect(*Scene::FindNamed("BonusBar/Jar")).min.y, ScreenRect(boxes[0]->Owner()).min.y);

    const Ref<Sprite> filled = Scene::Find<Ui_ExtraWordShower>()->sprite;
    // The coins are read before each word, so they must stay at 0 until the last extra word has
    // been spelt.
    for (std::size_t found = 0; found < Level().AllExtraWord.size(); ++found) {
        EXPECT_EQ(Prefs().GetInt("Coin", 0), 0);
        Spell(Level().AllExtraWord[found]);
        // After the word with index found, found + 1 boxes are filled: at 1 these are boxes 0 and
        // 1.
        for (std::size_t box = 0; box < boxes.size(); ++box)
            EXPECT_EQ(boxes[box]->sprite == filled, box <= found) << found << " found, box " << box;
    }
    EXPECT_EQ(Prefs().GetInt("Coin", 0), Level().ExtraWordRewards_Coin);
}

TEST_F(WordGame, APauseAfterTheWinPaysOnceAndAQuitReportsTheVisit) {
    Open(1);
    std::vector<std::tuple<int, float, bool, int, float>> reports;
    const auto closed = Shared<EventSo_ClosedWordGame>();
    closed->OnClosed.Add(&*closed, [&](auto... report) { reports.emplace_back(report...); });
    Spell("بار");
    Win();
    ASSERT_TRUE(game.WaitFor([] { return Shared<SoCommand_WordGameStates>()->WordGamePlayTime == 5; }));
    // There are no coins right after the win, 15 after the first pause, and still 15 after the
    // second and the restart, so the reward is neither lost nor paid twice.
    game.Run("expect pref Coin none\naway 1\nexpect pref Coin 15\naway 1\nrestart 1\nexpect pref Coin 15");
    // One entry, although the game was paused twice: the pauses themselves report nothing.
    EXPECT_EQ(reports, (decltype(reports){{2, 5, true, 5, 20}}));
}

TEST_F(WordGame, AWinAdvancesTheWordTasks) {
    // Has to be saved before Open runs the first frames, so that the game starts with this
    // progress.
    game.SetSaved("PlayersTask_Progression", R"({"activeBigs":[{"bigName":"Big_Homecoming","currentSmallIndex":1}]})");
    Open(0);
    const auto task = Assets().Find<BaseTask>("Task_FirstWordLevel");
    EXPECT_FALSE(task->IsCompleted());
    Win();
    EXPECT_TRUE(task->IsCompleted());
}

} // namespace
