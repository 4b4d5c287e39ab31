#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;

// A win's reward on its way to the village. It is not saved: Manager_Resource_GameWordReward pays it in time.
class SoCommand_WordGameReward : public SharedAsset {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<EnumSo_ResourceType> ResourceType_Coin;
    Ref<EnumSo_ResourceType> ResourceType_Gem;
    Ref<EnumSo_ResourceType> ResourceType_Motivation;

    bool HasReward() const { return coin != 0 || gem != 0 || motivation != 0; }
    // Replaces whatever is pending.
    void AddReward(int coins, int gems, int motivationPoints);
    // Pays it into the store and forgets it.
    void GetReward();

private:
    void Pay(const Ref<EnumSo_ResourceType>& kind, int& pending);

    int coin = 0;
    int gem = 0;
    int motivation = 0;
};
