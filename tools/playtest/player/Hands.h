#pragma once

#include "playtest/Playtest.h"
#include "playtest/player/Look.h"

class BaseTask;
class Item_DataContainer;

// The touches by which each thing is done, starting from whatever is open. Each throws when a button is missing or
// covered, or when the touches did not have their effect.
class Hands {
public:
    explicit Hands(Playtest& game) : game(game) {}

    // With the dialogue's name, once the page can be read.
    std::function<void(const std::string&)> onPage;

    // Through the notice and the loading screen.
    void EnterVillage();
    // Reads on and does what the finger shows, until the tutorial and the dialogues are over. False if there were none.
    bool FollowTheStory();
    void CloseEverything();
    // Lets time pass at a low frame rate, which keeps a long game quick to play.
    void Pause(double seconds);

    void Claim(const Ref<BaseTask>& task);
    void PayFor(const Ref<BaseTask>& task);
    // The base's next level.
    void PayFor(const Ref<Base_DataContainer>& base);
    void PayFor(const Ref<Item_DataContainer>& decoration);
    void PayFor(const Ref<ItemInventory_So>& item);

    // As much as the storeroom takes.
    void Collect(const Workplace& place);
    void Start(const Workplace& place, const Ref<ResourcesToProduce>& recipe, int count);
    void BuySlot(const Workplace& place);
    void Sell(const std::string& good, int count);
    void WinWordLevel();

private:
    bool IsStoryRunning() const;
    void OpenPage(std::string_view dockButton, std::string_view page);
    Ref<GameObject> OpenCard(const Ref<BaseTask>& task);
    void OpenPanel(const Workplace& place);
    void OpenDecorations(const Ref<Base_DataContainer>& base);
    void TouchInVillage(const Ref<GameObject>& object, double holdSeconds = 0);
    void Tap(const Ref<GameObject>& button);
    void Tap(std::string_view name);
    void Expect(const std::function<bool()>& outcome, std::string_view failure);

    Playtest& game;
};
