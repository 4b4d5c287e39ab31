/*
 * Plays the same round over and over in a village opened from a late save, and expects the counts
 * of handlers, tweens, coroutines, textures, objects and components not to rise. The fixture's
 * constructor brings up the village, and each test hands its round to ExpectNoGrowth, which takes
 * a census before and after the counted rounds. A round must end where it began, back in the
 * village with its panels closed, or the two censuses would compare different scenes.
 */
#include <gtest/gtest.h>

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/SoCommand_PlayersTask.h"
#include "Effort.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Renderer.h"
#include "Platform/Window.h"
#include "Playable.h"
#include "Saves.h"
#include "Support/LogLines.h"

namespace {

using Census = std::map<std::string, std::size_t>;

template <class... Payload>
std::size_t HandlersOf(const Channel<Payload...>& channel) {
    // The using-declaration makes the channel's inaccessible handlers nameable. They still belong
    // to the base, so the member pointer below fits a plain Channel, and no object of type Opened
    // is ever made.
    struct Opened : Channel<Payload...> {
        using Channel<Payload...>::handlers;
    };
    return (channel.*&Opened::handlers).HandlerCount();
}

// Each type must derive from a Channel, from which the overload above deduces the payload. The
// list must not be empty, since a fold over + has no value for an empty pack.
template <class... Channels>
std::size_t HandlersOf() {
    return (HandlersOf(*Shared<Channels>()) + ...);
}

// Of the events that outlive a scene.
std::size_t CountHandlers() {
    // A scene object that stays subscribed after its scene has gone adds to this sum on every
    // visit.
    const auto store = Shared<PlayerResources_SO>();
    const auto tasks = Shared<SoCommand_PlayersTask>();
    return store->ValueChanged.HandlerCount() + store->AmountIncreased.HandlerCount() + tasks->Booted.HandlerCount() +
           tasks->TaskDestroyed.HandlerCount() +
           HandlersOf<EventSo_SceneLoaded, BaseSelected_EventSo, BaseUpgraded_EventSo, ItemSelected_EventSo,
                      ItemPurchased_EventSo, ItemApplied_EventSo, ItemCollectionSelected_EventSo,
                      ItemCollectionPurchased_EventSo, ItemCollectionApplied_EventSo,
                      EventSo_RsourcemakerProducingStarted, EventSo_RsourcemakerProducingFinished,
                      EventSo_RsourcemakerProducingCollected, SkipProducingResource_EventSo, GarageCarSelected_EventSo,
                      DockMenuOpenRequested_EventSo, DockMenuCloseRequested_EventSo, NoEnoughAlertOpened_EventSo,
                      UpgradePanelOpened_EventSo, EventSo_BigStarted, EventSo_BigCompleted, EventSo_SmallCompleted,
                      EventSo_TaskStarted, EventSo_TaskStateChanged, EventSo_TaskCompleted,
                      RewardOfTaskCollected_EventSo, DialogueReadyToShow_EventSo, DialogueStarted_EventSo,
                      DialogueFinished_EventSo, TutorialStepCompleted_EventSo, EventSo_WordGameLevelChanged,
                      Event_OnLetterBoxClickedDown, EventSo_CancelLetterSelection, Event_OnMainCircleClickedUp,
                      EventSo_NewWordFound, EventSo_NewExtraWordFound, EventSo_WonWordGame, EventSo_ClosedWordGame>();
}

class Growth : public testing::Test {
protected:
    Growth() {
        WriteSave(game.options.launch.dataDir, SaveAt(Progress::Late));
        ReturnToVillage(game);
    }

    // The first rounds may fill pools and caches.
    void ExpectNoGrowth(int rounds, const std::function<void()>& playRound) {
        for (int round = 0; round < 2; ++round)
            playRound();
        // The two rounds before this are not measured: with 4 rounds asked for, playRound runs six
        // times.
        const Census before = CountAtRest();
        for (int round = 0; round < rounds; ++round)
            playRound();
        // The second census is taken once, before the loop starts. at() relies on both censuses
        // having the same names.
        for (const auto& [what, count] : CountAtRest()) {
            fmt::print("{}: {} before, {} after {} rounds\n", what, before.at(what), count, rounds);
            EXPECT_LE(count, before.at(what)) << what;
        }
        EXPECT_EQ(log.errors, std::vector<std::string>());
    }

    // A device holds only the textures that it has drawn with.
    void Draw() { Service<Renderer>().Draw(game.OffscreenWindow().Device()); }

    // Declared before the game, so that it exists while the game is built and, as members go in
    // reverse order, while it is torn down.
    LogLines log;
    Playtest game;

private:
    // The least of each over some seconds, since the village's life comes and goes.
    Census CountAtRest() {
        Draw();
        Census least = Count();
        // With the count above this makes 21 looks over five seconds. Each entry keeps its own
        // minimum, so 410, 408 and 412 objects give 408, perhaps from another look than the least
        // tweens.
        for (int look = 0; look < 20; ++look) {
            game.Wait(0.25);
            for (const auto& [what, count] : Count())
                least[what] = std::min(least[what], count);
        }
        return least;
    }

    Census Count() {
        Census census{{"handlers", CountHandlers()},
                      {"tweens", Tween::LiveCount()},
                      {"coroutines", Service<Scheduler>().StepCount()},
                      {"textures", game.OffscreenWindow().Device().TextureCount()}};
        const auto count = [&](const GameObject& object) {
            ++census["objects"];
            census["components"] += object.Components().size();
        };
        // Inactive objects count too, so that those hidden and never destroyed still show as
        // growth.
        Scene::Root().ForEach(count, Search::IncludeInactive);
        return census;
    }
};

TEST_F(Growth, NoneOverTripsToTheWordGame) {
    ExpectNoGrowth(Effort::Choose(4, 100), [&] {
        game.Run("tap WordGameButton\n wait 0.4\n tap PlayWordGame\n until WheelLetter\n wait 2");
        ASSERT_TRUE(SpellAWord(game));
        // Puts the word game's textures on the device, so that the census can tell whether they
        // leave it again.
        Draw();
        game.Run("tap ExitWordGame\n include resume.inc");
        ReturnToVillage(game);
    });
}

TEST_F(Growth, NoneOverOpeningsOfTheDock) {
    const std::array<std::string, 4> pages{"Tasks", "Inventory", "WordGame", "Shop"};
    // The number is of openings, not rounds: 20 openings of four pages make 5 rounds, and 500 make
    // 125.
    ExpectNoGrowth(Effort::Choose(20, 500) / static_cast<int>(pages.size()), [&] {
        for (const std::string& page : pages) {
            game.Run(fmt::format("tap {}Button\n wait 0.4", page));
            Draw();
            game.Run(fmt::format("tap {}PageView/Frame/Close\n wait 0.3\n expect hidden SlideUp", page));
        }
    });
}

} // namespace
