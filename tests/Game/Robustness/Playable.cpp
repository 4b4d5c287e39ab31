/*
 * Steers the game to a goal through what its screen shows. Pursue repeats a small step until the
 * goal is reached, or throws with the tree of the screen once the steps run out. Steps look at the
 * present screen instead of remembering earlier ones, so they can begin in the middle of a panel,
 * a dialogue or the tutorial, and many fall back on ReturnToVillage when they find no way.
 * ProvePlayable chains these goals into one round of play.
 */
#include "Playable.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Screen.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"

namespace {

constexpr double secondsBetweenSteps = 0.4;

// Matches the end of an object's path. The tap waits until the search is over, because it may
// change the tree being searched.
bool TapIfThere(Playtest& game, std::string_view name) {
    std::optional<Vec2> place;
    Scene::Root().Any([&](const GameObject& object) {
        if (object.PathEndsWith(name) && IsTouchable(object))
            place = Sight::AreaOf(object).Center();
        return place.has_value();
    });
    if (place)
        game.Tap(*place);
    return place.has_value();
}

// Takes steps until the goal is reached.
void Pursue(Playtest& game, std::string_view goal, int mostSteps, const std::function<bool()>& isReached,
            const std::function<void()>& step) {
    game.Game();
    // The goal is tested before each step, so one already reached costs nothing. With mostSteps at
    // 5, a sixth test follows the fifth step before this throws.
    for (int steps = 0; !isReached(); ++steps) {
        if (steps == mostSteps)
            throw std::runtime_error(fmt::format("stuck: cannot {}. The screen shows\n{}", goal, Sight::Tree()));
        step();
        game.Wait(secondsBetweenSteps);
    }
}

bool IsInTutorial() {
    const auto tutorial = Scene::Find<GeneralManager_Tutorial>();
    return tutorial && tutorial->IsRunning();
}

// A dock that can be touched is not enough, as the tutorial may be running or one of these four
// may still be shown.
bool IsVillageFree() {
    const Ref<GameObject> dockButton = Sight::FindVisible("TasksButton");
    return dockButton && IsTouchable(*dockButton) && !IsInTutorial() &&
           std::ranges::none_of(std::array{"LoadingBar", "Speech", "SlideUp", "Close"},
                                [](const char* name) { return bool(Sight::FindShown(name)); });
}

bool LeaveWhatIsOpen(Playtest& game) {
    // Takes one way out per call, the first in this order that can be touched. The caller's next
    // step deals with what lies beneath.
    for (const char* wayOut : {"LeaveWordGame", "ExitWordGame", "DeclineDeal", "Close"})
        if (TapIfThere(game, wayOut))
            return true;
    // This one has no button: a pan closes it.
    if (!Sight::FindVisible("ChoosePenHint") || Sight::FindVisible("Speech"))
        return false;
    game.Run("drag 540,1500 540,1300");
    return true;
}

void OpenPage(Playtest& game, const std::string& page) {
    const auto isOpen = [&] { return static_cast<bool>(Sight::FindVisible(page + "PageView")); };
    // If the button is out of reach, this step only clears the way and the next one taps it.
    Pursue(game, "open the page " + page, 5, isOpen, [&] {
        if (!TapIfThere(game, page + "Button"))
            ReturnToVillage(game);
    });
}

void MakeRoom(Playtest& game) {
    const auto store = Shared<PlayerResources_SO>();
    // Asks for two free places: with a maximum of 50, at most 48 may be taken.
    const auto hasRoom = [&] { return store->GetStoreroomAmount() + 2 <= store->StoreroomMaxAmount; };
    Pursue(game, "sell anything", 20, hasRoom, [&] {
        OpenPage(game, "Inventory");
        TapIfThere(game, "InventoryBox");
        game.Wait(secondsBetweenSteps);
        if (!TapIfThere(game, "Sell"))
            ReturnToVillage(game);
    });
}

void TouchThePlot(Playtest& game) {
    if (TapIfThere(game, "Plot_1"))
        return game.Wait(0.8);
    ReturnToVillage(game);
    game.Reach(Scene::FindNamed("Plot_1"));
}

void SowAndReap(Playtest& game) {
    // Looked up at each use, as the steps in between may change the scene.
    const auto plot = [] { return Scene::Find<Base_ResourceMaker_Farm>()->Slots().front(); };
    const auto reap = [&] {
        // Stays away for the whole growing time, so that the crop is ripe however lately it was
        // sown.
        if (const auto growing = plot()->CurrentProducingResource)
            game.Away(growing->FinalTime());
        Pursue(game, "reap", 8, [&] { return plot()->IsFree(); }, [&] { TouchThePlot(game); });
    };
    // An earlier crop may still stand there, and sowing needs a free plot.
    reap();
    Pursue(
        game, "sow", 8, [&] { return !plot()->IsFree(); },
        [&] {
            TouchThePlot(game);
            // Both ends of the drag must be in view; otherwise the next step touches the plot
            // again.
            if (Sight::FindVisible("Product_Wheat") && Sight::FindVisible("Plot_1"))
                game.Run("drag Product_Wheat Plot_1");
        });
    reap();
}

} // namespace

bool IsTouchable(const GameObject& object) {
    if (!Sight::IsVisible(object))
        return false;
    // Only the middle counts: an object covered there is not touchable even if its edges are free.
    // A hit on a child counts as a hit on the object.
    const auto hits = Pointer::RaycastAll(Sight::AreaOf(object).Center());
    return !hits.empty() && hits.front()->IsWithin(object);
}

bool FollowTheGuide(Playtest& game) {
    if (TapIfThere(game, "AcceptNotice"))
        return true;
    // The order matters when several are visible: a drag comes before the finger, and the finger
    // before the speech.
    if (Sight::FindVisible("DragFrom") && Sight::FindVisible("DragTo"))
        game.Run("drag DragFrom DragTo");
    else if (Sight::FindVisible("Fingertip"))
        game.Tap("Fingertip");
    else if (Sight::FindVisible("Speech"))
        game.Tap("Speech");
    else
        return false;
    return true;
}

bool SpellAWord(Playtest& game) {
    // Without a level, a remaining word or boxes to spell it with, nothing is dragged and the
    // result is false.
    const auto level = Shared<SharedTargetWord_So>()->SharedTargetWorlds_So;
    if (!level || level->RemainingWords.empty())
        return false;
    std::vector<Vec2> path;
    for (const auto& box : BoxesFor(level->RemainingWords.front(), Scene::FindAll<CircleMain_LetterBox>()))
        path.push_back(Sight::AreaOf(box->Owner()).Center());
    if (!path.empty())
        game.Drag(path);
    return !path.empty();
}

void ReturnToVillage(Playtest& game) {
    // The waits alone allow 500 times 0.4, or 200, seconds of game time.
    Pursue(game, "get back to the village", 500, IsVillageFree, [&] {
        if (IsInTutorial()) {
            FollowTheGuide(game);
        } else if (!LeaveWhatIsOpen(game)) {
            // Outside the tutorial, the camera may have left the finger behind.
            if (const Ref<GameObject> finger = Sight::FindShown("Fingertip"); finger && Sight::FindVisible("Speech"))
                game.Reach(finger);
            FollowTheGuide(game);
        }
    });
}

void ProvePlayable(Playtest& game) {
    ReturnToVillage(game);
    for (const char* page : {"Tasks", "Inventory", "WordGame", "Shop"})
        OpenPage(game, page);
    // Room comes before reaping, which needs somewhere to put the wheat. Selling can leave the
    // inventory open, hence the return to the village after it.
    MakeRoom(game);
    ReturnToVillage(game);
    SowAndReap(game);
}
