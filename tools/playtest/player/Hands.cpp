/*
 * Plays the game by touch. An action brings up the panel it needs, finds the widget that stands
 * for the wanted task, slot or item, and touches its middle through Playtest. It then polls the
 * game's own data until the effect shows, and throws if that takes too long. Waiting goes through
 * Pause, which moves the game on in slow frames, so widgets are looked up again after a wait
 * rather than kept.
 */
#include "playtest/player/Hands.h"

#include <fmt/format.h>

#include "DataAssets/BaseBuilding/Dialogue/DialougeSettings_BaseClass.h"
#include "DataAssets/BaseBuilding/Dialogue/SharedDilogueSettings.h"
#include "DataAssets/BaseBuilding/Item/ItemInventory_So.h"
#include "DataAssets/BaseBuilding/SoCommand/SoCommand_BaseSelected.h"
#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/AllPlayersTasks.h"
#include "DataAssets/Shared/SoCommand/PlayersTask/BaseTask.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiRaycast.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Farm.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/Base_ResourceMaker_Garage.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SingleFarm_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SinglePen_ResourceMaker.h"
#include "GamePlay/BaseBuilding/Dialogue/DialoguePrefab.h"
#include "GamePlay/BaseBuilding/Item/ItemInventory_DataContainer.h"
#include "GamePlay/BaseBuilding/Item/Item_DataContainer.h"
#include "GamePlay/BaseBuilding/Selection/Base_Selectable.h"
#include "GamePlay/BaseBuilding/Selection/TouchTarget.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_InventoryBox.h"
#include "GamePlay/BaseBuilding/Ui/Inventory/Ui_Inventory_SellResource.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_CosButton.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemButton.h"
#include "GamePlay/BaseBuilding/Ui/ItemButtons/Ui_ItemInventoryButton.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMakerSlut.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceMaker_GarageColomn.h"
#include "GamePlay/BaseBuilding/Ui/ResourceMaker/Ui_ResourceToMake_Drag.h"
#include "GamePlay/Shared/Dialogue/DialoguePager.h"
#include "GamePlay/Shared/Tutorial/GeneralManager_Tutorial.h"
#include "GamePlay/WordGame/Circle/CircleMain_LetterBox.h"

namespace {

// A person's pace, in seconds.
constexpr double betweenTaps = 0.3;
constexpr double forPanel = 0.6;
constexpr double forCamera = 1.2;
constexpr double forPage = 4;
constexpr double forEachLetter = 1.5;
constexpr double longPress = 1.5;

// The longest step that Pause takes, in seconds. The waiting loops measure their limits in it too.
constexpr double slowFrame = 0.25;

Vec2 MiddleOf(const GameObject& object) {
    return Sight::AreaOf(object).Center();
}

// The object of the active widget that passes the test, or empty.
template <class Widget, class Test>
Ref<GameObject> WidgetWhere(Test test) {
    for (const Ref<Widget>& widget : Scene::FindAll<Widget>())
        if (test(*widget))
            return &widget->Owner();
    return nullptr;
}

// The assignment inside the condition stores the match and makes the test true. Without a match
// the result stays empty, which Tap reports as a missing button.
Ref<GameObject> Below(const GameObject& root, std::string_view name) {
    Ref<GameObject> found;
    root.Any([&](GameObject& object) { return object.name == name && (found = &object); });
    return found;
}

// A plot is touched on the map itself, so it has an object even with no panel open. Other slots
// are found by their widget, and the result is empty while none shows them.
Ref<GameObject> WidgetOf(const Ref<SlotConfig>& slot) {
    if (const auto plot = slot.As<FarmConfig>())
        return &plot->Farm_ResourceMaker->Owner();
    return WidgetWhere<Ui_ResourceMakerSlut>([&](auto& widget) { return widget.slotConfig == slot; });
}

// Needs the garage's panel open and a car with at least one slot, since it climbs from the first
// slot's widget to the column around it.
Ref<GameObject> ColumnOf(const Workplace& car) {
    return &WidgetOf(car.slots.front())->GetComponentInParent<Ui_ResourceMaker_GarageColomn>()->Owner();
}

// What a finger at that point would meet: the frontmost part of the interface, or else a plot, a pen or a base.
Ref<GameObject> ObjectAt(Vec2 point) {
    if (const auto graphics = RaycastUi(point); !graphics.empty())
        return &graphics.front()->Owner();
    // A plot or pen goes before the base, so that the smaller thing counts when the target carries
    // both.
    const TouchTarget target = TouchTarget::At(point, "Selectable");
    if (target.plot)
        return &target.plot->Owner();
    if (target.pen)
        return &target.pen->Owner();
    return target.base ? &target.base->Owner() : nullptr;
}

// Tests the middle alone. What a finger meets there has to lie within the object, so a button's
// own label does not count as a cover.
bool IsUncovered(const GameObject& object) {
    const Ref<GameObject> met = Sight::IsVisible(object) ? ObjectAt(MiddleOf(object)) : nullptr;
    return met && met->IsWithin(object);
}

// The point nearest to its middle at which a touch picks exactly this base or pen.
Vec2 SpotOn(const Ref<GameObject>& object) {
    constexpr int directions = 12;
    // Searches in rings 25 apart, up to 375, with 12 points on each, 30 degrees apart. At distance
    // 50, direction 3 gives the point 50 from the middle along the y axis.
    for (int distance = 0; distance < 400; distance += 25) {
        for (int direction = 0; direction < directions; ++direction) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) / directions;
            const Vec2 point =
                MiddleOf(*object) + static_cast<float>(distance) * Vec2(std::cos(angle), std::sin(angle));
            // Asks for the very object, so a panel in front or a neighbour rules the point out.
            if (Service<Screen>().Bounds().Contains(point) && ObjectAt(point) == object)
                return point;
        }
    }
    throw std::runtime_error("no touch picks " + object->Path());
}

// Several open panels may each have a Close. The covered ones are passed over, which leaves one
// that a finger can hit now.
Ref<GameObject> UncoveredCloseButton() {
    Ref<GameObject> found;
    Scene::Root().Any(
        [&](GameObject& object) { return object.name == "Close" && IsUncovered(object) && (found = &object); });
    return found;
}

// A pager may exist while its panel is hidden, so the panel decides.
Ref<DialoguePager> OpenDialogue() {
    for (const Ref<DialoguePager>& pager : Scene::FindAll<DialoguePager>())
        if (pager->dialoguePanel->IsActiveInHierarchy())
            return pager;
    return nullptr;
}

} // namespace

void Hands::EnterVillage() {
    game.Game();
    // Bases may exist while the loading bar still shows, so both are checked. The notice can come
    // up at any moment of the wait and is looked for in each round. The limit of 30 seconds counts
    // rounds of 0.25, without the time that the taps take.
    for (int frame = 0; Look::Bases().empty() || Sight::FindVisible("LoadingBar"); ++frame) {
        if (frame * slowFrame > 30)
            throw std::runtime_error("the village does not open");
        if (Sight::FindVisible("AcceptNotice"))
            Tap("AcceptNotice");
        Pause(slowFrame);
    }
    Pause(1);
}

// The queue is asked as well, so that the moment between two dialogues does not pass for the end
// of the story.
bool Hands::IsStoryRunning() const {
    return Scene::Find<GeneralManager_Tutorial>()->IsRunning() || OpenDialogue() || Scene::Find<DialoguePrefab>() ||
           Shared<SharedDilogueSettings>()->HasItems();
}

// Makes at most one gesture a round, then looks at the screen afresh. A round with nothing to
// touch just waits, but counts towards the limit of 150 as well.
bool Hands::FollowTheStory() {
    int gestures = 0;
    for (; IsStoryRunning(); ++gestures) {
        if (gestures > 150)
            throw std::runtime_error("the dialogue does not end");
        Pause(OpenDialogue() ? forPage : forCamera);
        // The pager is looked up again after the pause, because the page may have changed or
        // closed meanwhile.
        if (const Ref<DialoguePager> pager = OpenDialogue(); pager && onPage)
            onPage(pager->DialougeSettings->name);
        // What the finger shows goes before turning the page: a drag first, then a tap at the
        // fingertip, and Speech when neither is there.
        if (Sight::FindVisible("DragFrom"))
            game.Drag({game.PlaceOf("DragFrom"), game.PlaceOf("DragTo")});
        else if (Sight::FindVisible("Fingertip"))
            game.Tap("Fingertip");
        else if (Sight::FindVisible("Speech"))
            game.Tap("Speech");
        Pause(1);
    }
    return gestures > 0;
}

void Hands::CloseEverything() {
    // Closing one panel may uncover the next one's button, so each round searches anew. Six taps
    // are allowed, and a Close that can still be touched after them throws.
    for (int taps = 0; const Ref<GameObject> close = UncoveredCloseButton(); ++taps) {
        if (taps > 5)
            throw std::runtime_error(close->Path() + " closes nothing");
        Tap(close);
        Pause(betweenTaps);
    }
}

// Rounds the number of frames up and shares the time evenly among them, so the total stays exact:
// 0.6 seconds become 3 frames of 0.2. Zero seconds give no frame at all.
void Hands::Pause(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / slowFrame));
    for (int frame = 0; frame < frames; ++frame)
        game.SlowFrame(seconds / frames);
}

void Hands::Claim(const Ref<BaseTask>& task) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): claiming changes the list that the argument is in
    const Ref<BaseTask> claimed = task;
    Tap(Below(*OpenCard(claimed), "Button_Claim"));
    Expect([&] { return !Shared<AllPlayersTasks>()->IsLive(claimed); }, "the task stays");
    Pause(forPanel);
}

// Ends with the task completed but not yet taken off the list, which is left to Claim.
void Hands::PayFor(const Ref<BaseTask>& task) {
    Tap(Below(*OpenCard(task), "Button_Spend"));
    Expect([&] { return task->State == TaskState::Completed; }, "the task is not completed");
    Pause(forPanel);
}

void Hands::PayFor(const Ref<Base_DataContainer>& base) {
    TouchInVillage(&base->Owner());
    // Some bases need one more touch before Build appears. An opener is tapped only while Build is
    // not visible and the opener itself is.
    for (const std::string_view opener : {"UpgradeStoreroom", "OpenUpgrade"})
        if (!Sight::FindVisible("Build") && Sight::FindVisible(opener))
            Tap(opener);
    // Time to read the price.
    Pause(forCamera);
    Tap("Build");
    // The reference turns empty once the old base is gone. A caller has to look the base up again
    // by its name afterwards.
    Expect([&] { return !base; }, "the old level still stands");
    Pause(forCamera);
}

void Hands::PayFor(const Ref<Item_DataContainer>& decoration) {
    const Ref<Base_DataContainer> base = Look::BaseNamed(decoration->BaseName);
    const Ref<CosData> slot = base->FindSlot(decoration->CosName);
    OpenDecorations(base);
    // The slot has to be chosen before the decoration, since the decoration's button is looked up
    // once the slot has been touched.
    Tap(WidgetWhere<Ui_CosButton>([&](auto& button) { return button.cosData == slot; }));
    Pause(forPanel);
    Tap(WidgetWhere<Ui_ItemButton>([&](auto& button) { return button.item_DataContainer == decoration; }));
    Tap("BuyItem");
    Expect([&] { return slot->CreatedItem && slot->CreatedItem->ItemName == decoration->ItemName; },
           "the decoration does not stand");
}

void Hands::PayFor(const Ref<ItemInventory_So>& item) {
    // Home1 counts as taken once it holds an ItemInventory_DataContainer. Home2 then serves,
    // whatever it holds.
    const bool isFirstHomeTaken =
        bool(Look::BaseNamed("Home1")->Owner().GetComponentInChildren<ItemInventory_DataContainer>());
    OpenDecorations(Look::BaseNamed(isFirstHomeTaken ? "Home2" : "Home1"));
    Tap("OpenCollection");
    Pause(forPanel);
    Tap(WidgetWhere<Ui_ItemInventoryButton>([&](auto& button) { return button.ItemInventory_So == item; }));
    Tap("BuyItem");
    Expect([&] { return Look::Owns(item); }, "the item is not owned");
}

void Hands::Collect(const Workplace& place) {
    // The ready slots are a list of their own, so emptying one does not disturb the loop.
    for (const Ref<SlotConfig>& slot : place.ReadySlots()) {
        // Asked before each slot, because every collected good takes up room and may set off a
        // dialogue. The rest then stays for a later call.
        if (Look::RoomInStoreroom() <= 0 || IsStoryRunning())
            return;
        // Returns at once while the panel is still open.
        OpenPanel(place);
        Tap(WidgetOf(slot));
        Expect([&] { return slot->IsFree(); }, "the slot is not emptied");
    }
}

void Hands::Start(const Workplace& place, const Ref<ResourcesToProduce>& recipe, int count) {
    OpenPanel(place);
    std::vector<Ref<SlotConfig>> slots = place.FreeSlots();
    // The count must not exceed the free slots, or the list would be padded with empty references.
    // HowManyCanStart keeps within that.
    slots.resize(count);
    const Vec2 card =
        MiddleOf(*WidgetWhere<Ui_ResourceToMake_Drag>([&](auto& icon) { return icon.ResourcesToProduce == recipe; }));
    // From here to Release the finger stays down, so that a single drag from the recipe's card
    // fills all the chosen slots. A tap in between would break the gesture.
    game.Press(card);
    game.MoveTo(card + Vec2(0, 60));
    // Every free slot on the way would be filled too.
    for (const Ref<SlotConfig>& slot : slots)
        game.FlickTo(MiddleOf(*WidgetOf(slot)));
    game.Release();
    Pause(forPanel);
    // Filling a car's slots does not send it off. Its own Start button does, and the check below
    // holds only after that.
    if (place.car)
        Tap(Below(*ColumnOf(place), "Start"));
    Expect([&] { return std::ranges::all_of(slots, [](auto& slot) { return bool(slot->CurrentProducingResource); }); },
           "a slot has not started");
}

void Hands::BuySlot(const Workplace& place) {
    OpenPanel(place);
    // Counted on the maker, because the place's own list of slots was made earlier and does not
    // grow.
    const std::size_t before = place.maker->Slots().size();
    Tap(place.car ? Below(*ColumnOf(place), "AddCarSlot") : Sight::FindVisible("Button_AddSlot"));
    Expect([&] { return place.maker->Slots().size() > before; }, "there is no new slot");
}

void Hands::Sell(const std::string& good, int count) {
    const int owned = Look::Amount(good);
    const std::string label = Shared<PlayerResources_SO>()->GetDisplayName(Assets().Find<EnumSo_ResourceType>(good));
    OpenPage("InventoryButton", "InventoryPageView");
    // The box is recognised by the text on it, hence the display name instead of the resource's
    // own.
    Tap(WidgetWhere<Ui_InventoryBox>([&](auto& box) { return box.text_name->text == label; }));
    Pause(betweenTaps);
    const int offered = DefaultSellNumber(owned);
    // Goes from the number on offer to the wanted one, a tap for each step. With 5 offered,
    // selling 8 takes three taps on SellMore, selling 3 takes two on SellFewer, and selling 5
    // takes none.
    for (int taps = std::abs(count - offered); taps > 0; --taps)
        Tap(count > offered ? "SellMore" : "SellFewer");
    Tap("Sell");
    Expect([&] { return Look::Amount(good) == owned - count; }, "another number was sold");
}

void Hands::WinWordLevel() {
    OpenPage("WordGameButton", "WordGamePageView");
    Tap("PlayWordGame");
    Expect([] { return Scene::Find<CircleMain_LetterBox>() && !Sight::FindVisible("LoadingBar"); }, "no letters come");
    const Ref<TargetWorlds_So> level = Shared<SharedTargetWord_So>()->SharedTargetWorlds_So;
    // Walks the full list, as the remaining words change with each one found.
    for (const std::string& word : level->AllTargetWords) {
        const LetterBoxes letters = BoxesFor(word, Scene::FindAll<CircleMain_LetterBox>());
        // Thinking time grows with the word: five letters take 7.5 seconds before the drag begins.
        Pause(forEachLetter * static_cast<double>(letters.size()));
        std::vector<Vec2> path;
        for (const Ref<CircleMain_LetterBox>& letter : letters)
            path.push_back(MiddleOf(letter->Owner()));
        game.Drag(path);
        Expect([&] { return std::ranges::count(level->RemainingWords, word) == 0; }, word + " is refused");
    }
    Pause(3);
    Tap("LeaveWordGame");
    // Leads back through the loading screen, so that the next action finds the village ready.
    EnterVillage();
}

void Hands::OpenPage(std::string_view dockButton, std::string_view page) {
    if (Sight::FindVisible(page))
        return;
    // A dock button that is hidden or covered means that something else lies open, which has to be
    // closed first. Otherwise the page is changed directly.
    if (const Ref<GameObject> button = Sight::FindVisible(dockButton); !button || !IsUncovered(*button))
        CloseEverything();
    Tap(dockButton);
    Pause(forPanel);
}

Ref<GameObject> Hands::OpenCard(const Ref<BaseTask>& task) {
    OpenPage("TasksButton", "TasksPageView");
    // A card that is not shown may be on the other tab. Main tasks have a tab of their own, and
    // all other types share the second.
    if (!Sight::FindShown(task->name)) {
        Tap(task->TaskType == E_TaskType::Main ? "Tab_Main" : "Tab_DailyAndSide");
        Pause(forPanel);
    }
    // Time to read it.
    Pause(forCamera);
    const Ref<GameObject> card = Sight::FindShown(task->name);
    if (!card)
        throw std::runtime_error("it has no card");
    return card;
}

void Hands::OpenPanel(const Workplace& place) {
    // The selected base alone is not enough, since pens of one base share their maker and the
    // slot's widget tells them apart. For the farm, whose plots have an object at all times, the
    // product to drag shows that the panel is there.
    const auto isOpen = [&] {
        const Ref<Base_DataContainer> selected = Shared<SoCommand_BaseSelected>()->Base_DataContainer;
        return selected == place.maker->GetComponent<Base_DataContainer>() &&
               std::ranges::any_of(place.slots, [](auto& slot) { return bool(WidgetOf(slot)); }) &&
               Scene::Find<Ui_ResourceToMake_Drag>();
    };
    if (isOpen())
        return;
    TouchInVillage(place.entrance);
    Expect(isOpen, "its panel does not open");
}

void Hands::OpenDecorations(const Ref<Base_DataContainer>& base) {
    TouchInVillage(&base->Owner(), longPress);
}

// The order matters: open panels would cover the object, and reaching it may shift it on the
// screen, so the spot is searched for last. A hold of 0 seconds is a plain touch.
void Hands::TouchInVillage(const Ref<GameObject>& object, double holdSeconds) {
    CloseEverything();
    game.Reach(object);
    game.Hold(SpotOn(object), holdSeconds);
    Pause(forCamera);
}

void Hands::Tap(const Ref<GameObject>& button) {
    if (!button)
        throw std::runtime_error("the button is missing");
    // A button in a scrolling list may merely be out of sight, so it is brought into view. Any
    // other covered button gets time to come free in the check below.
    if (!IsUncovered(*button) && button->GetComponentInParent<ScrollRect>())
        game.Reach(button);
    Expect([&] { return IsUncovered(*button); }, button->Path() + " cannot be touched");
    // The middle is taken after the wait, as the button may have moved until then.
    game.Tap(MiddleOf(*button));
    Pause(betweenTaps);
}

void Hands::Tap(std::string_view name) {
    // Waits for the name to appear, so a caller may tap a button that is still on its way.
    Expect([&] { return bool(Sight::FindVisible(name)); }, fmt::format("{} is not visible", name));
    Tap(Sight::FindVisible(name));
}

// Tests before the first pause, so an outcome that already holds costs no time. It throws once
// more than 5 seconds of rounds have passed, at 0.25 seconds each.
void Hands::Expect(const std::function<bool()>& outcome, std::string_view failure) {
    for (int frame = 0; !outcome(); ++frame) {
        if (frame * slowFrame > 5)
            throw std::runtime_error(std::string(failure));
        Pause(slowFrame);
    }
}
