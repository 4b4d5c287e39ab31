/*
 * Plays the game by weighted random moves and throws as soon as it finds it broken. Play makes a
 * move, lets some frames pass, then checks the dock, the resources and the drawn vertices. The
 * moves aim at objects found in the scene at that moment or at any place on the screen, and Note
 * keeps the latest of them for the error message. The random choices here share one generator, so
 * an added or removed draw changes all that follows for the same seed.
 */
#include "Monkey.h"

#include <set>

#include <fmt/ranges.h>

#include "DataAssets/BaseBuilding/SoCommand/SoCommand_UiPanels.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Input/Collider.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Renderer.h"
#include "Playable.h"

namespace {

constexpr int secondFinger = 1;
constexpr std::size_t movesToRemember = 25;

// The dock leaves only to make room for a panel, and comes back once the panel has gone.
bool IsDockLost() {
    // A missing DockMenu does not count as lost. A closed one does, unless one of these panels is
    // active.
    const SoCommand_UiPanels& ui = *Shared<SoCommand_UiPanels>();
    const std::array panels{ui.UpgradePanel, ui.UpgradeMosquePanel, ui.ShowCosItemPanel, ui.ResourceMakerPanel};
    return ui.DockMenu && ui.DockMenu->GetComponent<Animator>()->CurrentState() == "Close" &&
           std::ranges::none_of(panels, [](const auto& panel) { return panel->IsActive(); });
}

// The store keeps a negative amount that a damaged save gives it; play must never make one.
std::set<std::string> KindsInDebt() {
    std::set<std::string> kinds;
    for (const auto& row : Shared<PlayerResources_SO>()->AllResources)
        if (row.Amount < 0)
            kinds.insert(row.ResourceType->name);
    return kinds;
}

// Kinds that were below zero when Play began are let through, even if they sink further; a kind
// that newly falls below zero throws.
void CheckTheGame(const std::set<std::string>& oldDebts) {
    if (IsDockLost())
        throw std::runtime_error("the dock is gone");
    for (const std::string& kind : KindsInDebt())
        if (!oldDebts.contains(kind))
            throw std::runtime_error("the player has less than no " + kind);
    // One test of the sum covers both coordinates: an infinity or NaN in either carries over, and
    // opposite infinities add up to NaN.
    for (const DrawList::Vertex& vertex : Service<Renderer>().Build().Vertices())
        if (!std::isfinite(vertex.position.x + vertex.position.y))
            throw std::runtime_error("something is drawn at no place");
}

bool AnswersTouches(const GameObject& object) {
    return object.Peek<PressHandler>() || object.Peek<DragHandler>() || object.Peek<DropHandler>() ||
           object.Peek<HoverHandler>() || object.Peek<Collider>();
}

bool CanBeDragged(const GameObject& object) {
    return object.Peek<DragHandler>() != nullptr;
}

// Covered objects are among the results, so the callers still have to ask IsTouchable.
std::vector<Ref<GameObject>> ObjectsWhere(bool (*test)(const GameObject&)) {
    std::vector<Ref<GameObject>> objects;
    Scene::Root().ForEach([&](GameObject& object) {
        if (test(object))
            objects.emplace_back(&object);
    });
    return objects;
}

} // namespace

void Monkey::Play(int frames) {
    try {
        game.Game();
        const auto oldDebts = KindsInDebt();
        // The end is checked only between moves, so Play(1) still makes a whole move, which may
        // take well over a hundred frames. A move that passes no frames just leads to another.
        for (const auto end = game.framesPlayed + frames; game.framesPlayed < end;) {
            Move();
            game.Frames(OneIn(3) ? Between(10, 30) : Between(0, 4));
            CheckTheGame(oldDebts);
        }
    } catch (const std::exception& error) {
        // The new error keeps the text of the old one but not its type.
        throw std::runtime_error(fmt::format("{}, after\n  {}", error.what(), fmt::join(lastMoves, "\n  ")));
    }
}

void Monkey::Move() {
    static constexpr std::pair<int, void (Monkey::*)()> moves[] = {
        {150, &Monkey::Tap},  {50, &Monkey::Explore}, {20, &Monkey::TapRepeatedly}, {8, &Monkey::Hold},
        {50, &Monkey::Drag},  {24, &Monkey::Swipe},   {24, &Monkey::UseTwoFingers}, {6, &Monkey::Pinch},
        {6, &Monkey::Dawdle}, {10, &Monkey::GoAway},  {1, &Monkey::Restart},        {70, &Monkey::DoAsTold}};
    int totalWeight = 0;
    for (const auto& [weight, move] : moves)
        totalWeight += weight;
    // The weights add up to 419. A roll of 210 passes Tap (150, leaving 60) and Explore (50,
    // leaving 10) and lands on TapRepeatedly (20). Restart comes up once in 419 rolls.
    int roll = Between(1, totalWeight);
    for (const auto& [weight, move] : moves) {
        if (roll <= weight)
            return (this->*move)();
        roll -= weight;
    }
}

void Monkey::Tap() {
    const Target target = AnyTarget();
    Note("tap " + target.path);
    game.Tap(target.place);
}

// Follows whatever it has touched least, and waits for it to open. Only so does it get to the bottom of the panels.
void Monkey::Explore() {
    for (int taps = Between(3, 8); taps > 0; --taps) {
        // Gathered anew for each tap, since the last one may have opened or closed something.
        std::vector<Ref<GameObject>> objects = ObjectsWhere(AnswersTouches);
        std::ranges::shuffle(objects, dice);
        // The shuffle before it keeps objects with equal counts from coming in a fixed order.
        // Counts go by name, so objects of the same name share one, and a name not met before
        // starts at 0.
        std::ranges::sort(objects, {}, [&](const auto& object) { return timesExplored[object->name]; });
        const auto newest = std::ranges::find_if(objects, [](const auto& object) { return IsTouchable(*object); });
        if (newest == objects.end())
            return;
        ++timesExplored[(*newest)->name];
        Note("tap " + (*newest)->Path());
        game.Tap(Sight::AreaOf(**newest).Center());
        game.Frames(Between(8, 28));
    }
}

void Monkey::TapRepeatedly() {
    // The place is chosen once, so the later taps may land on whatever the first one opened.
    const Target target = AnyTarget();
    const int times = Between(2, 5);
    Note(fmt::format("tap {} {} times", target.path, times));
    for (int tap = 0; tap < times; ++tap)
        game.Tap(target.place);
}

void Monkey::Hold() {
    const Target target = AnyTarget();
    Note("hold " + target.path);
    game.Press(target.place);
    game.Frames(Between(10, 70));
    Interrupt();
    game.Release();
}

void Monkey::Drag() {
    const Target start = AnyTarget(true);
    Note("press " + start.path);
    game.Press(start.place);
    for (int legs = Between(1, 3); legs > 0; --legs) {
        const Target next = AnyTarget();
        Note("move " + next.path);
        game.MoveTo(next.place);
        Interrupt();
    }
    game.Release();
}

void Monkey::Swipe() {
    const Vec2 from = AnyPlace(), to = AnyPlace();
    Note(fmt::format("drag {},{} {},{}", from.x, from.y, to.x, to.y));
    game.Drag({from, to});
}

// The first finger holds or drags one thing while the second taps another. They may lift in the same frame.
void Monkey::UseTwoFingers() {
    const Target first = AnyTarget(OneIn(2));
    Note("press " + first.path);
    game.Press(first.place);
    if (OneIn(2))
        game.MoveTo(AnyTarget().place);
    const Target second = AnyTarget();
    Note("second finger on " + second.path);
    Service<InputQueue>().Press(secondFinger, second.place);
    // Lets the game see the second finger down before it lifts.
    game.Frames(1);
    Service<InputQueue>().Release(secondFinger, second.place);
    if (OneIn(2)) {
        game.Frames(Between(1, 20));
        game.MoveTo(AnyTarget().place);
    }
    game.Release();
}

void Monkey::Pinch() {
    // From 0.1 to 2.5: of the 25 values, 9 lie below 1 and 15 above.
    const float factor = static_cast<float>(Between(1, 25)) / 10;
    Note(fmt::format("pinch {}", factor));
    game.Pinch(factor);
}

void Monkey::Dawdle() {
    Note("wait");
    game.Frames(Between(30, 180));
}

void Monkey::GoAway() {
    const double seconds = AnyAbsence();
    if (OneIn(3)) {
        Note(fmt::format("set the clock by {}", seconds));
        // Moves the clock under the running game, back as well as forward, without leaving it.
        game.clock.utcNow = game.clock.utcNow.AddSeconds(seconds);
    } else {
        Note(fmt::format("away {}", seconds));
        game.Away(seconds);
    }
}

void Monkey::Restart() {
    const double seconds = AnyAbsence();
    Note(fmt::format("restart {}", seconds));
    game.Restart(seconds);
}

// Now and then, with a finger still down.
void Monkey::Interrupt() {
    // The second roll is made only if the first fails, so a restart comes about once in 210 calls.
    if (OneIn(20))
        GoAway();
    else if (OneIn(200))
        Restart();
}

// Chance alone would hardly ever get through the tutorial or spell a word.
void Monkey::DoAsTold() {
    Note("do as told");
    // Each helper returns false if it has made no move, and the next one gets its turn; the tap is
    // the last resort.
    if (!FollowTheGuide(game) && !SpellAWord(game))
        Tap();
}

Monkey::Target Monkey::AnyTarget(bool draggable) {
    const auto objects = ObjectsWhere(draggable ? CanBeDragged : AnswersTouches);
    // One call in twelve makes no tries and takes any place at all. The others pick up to 40
    // times, perhaps the same object twice, and also end with any place if no pick can be touched.
    for (int tries = OneIn(12) ? 0 : 40; tries > 0 && !objects.empty(); --tries)
        if (const auto& object = objects[dice() % objects.size()]; IsTouchable(*object))
            return {object->Path(), Sight::AreaOf(*object).Center()};
    const Vec2 place = AnyPlace();
    return {fmt::format("{},{}", place.x, place.y), place};
}

// A finger can slide a little way off the screen.
Vec2 Monkey::AnyPlace() {
    const glm::ivec2 size = Service<Screen>().Bounds().Size();
    const int x = Between(-20, size.x + 20);
    return {x, Between(-20, size.y + 20)};
}

double Monkey::AnyAbsence() {
    // The 40 stands twice and so comes up twice as often. 90'000 seconds are 25 hours, which
    // always cross a midnight, and 4e7 are some 463 days. One absence in four is negative.
    constexpr std::array spans{0.0, 5.0, 40.0, 40.0, 600.0, 3600.0, 40'000.0, 90'000.0, 4e7};
    const double span = spans[dice() % spans.size()];
    return OneIn(4) ? -span : span;
}

void Monkey::Note(std::string move) {
    // Moves are noted before they are made, so that one that throws is already in the list.
    lastMoves.push_back(fmt::format("frame {}: {}", game.framesPlayed, move));
    if (lastMoves.size() > movesToRemember)
        lastMoves.pop_front();
}
