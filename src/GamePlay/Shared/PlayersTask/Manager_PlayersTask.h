#pragma once

#include "DataAssets/Shared/CustomEvent/Channels.h"

class PlayerResources_SO;
class SoCommand_PlayersTask;

// Boots the quest engine and tells it what happens in the game. Tasks advance only in the scenes that hold one.
class Manager_PlayersTask : public Component {
public:
    Ref<SoCommand_PlayersTask> soCommand_PlayersTask;
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<EventSo_NewWordFound> eventSo_NewWordFound;
    Ref<EventSo_WonWordGame> eventSo_WonWordGame;
    Ref<ItemPurchased_EventSo> itemPurchased_EventSo;
    Ref<BaseUpgraded_EventSo> baseUpgraded_EventSo;
    Ref<ItemCollectionPurchased_EventSo> itemCollectionPurchased_EventSo;
    // The root of the task graph.
    Ref<TaskBunch_Big_So> firstBig;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPaused(bool paused) override;
    void OnQuit() override;

private:
    void OnBaseUpgraded();
    void OnItemCollectionPurchased();
};
