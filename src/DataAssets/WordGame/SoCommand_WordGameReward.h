#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;
class PlayerResources_SO;

// A win's reward on its way to the village, which Manager_Resource_GameWordReward pays. It is saved under a key of
// its own in the step that saves the win, and the payment deletes it in the step that saves the amounts, so that a win
// is paid exactly once whenever the game is killed.
class SoCommand_WordGameReward : public SharedAsset {
public:
    Ref<PlayerResources_SO> playerResources_SO;
    Ref<EnumSo_ResourceType> ResourceType_Coin;
    Ref<EnumSo_ResourceType> ResourceType_Gem;
    Ref<EnumSo_ResourceType> ResourceType_Motivation;

    static constexpr std::string_view SaveKey = "WordGameReward";

    bool HasReward() const;
    // Replaces whatever is pending. Does not flush.
    void AddReward(int coins, int gems, int motivationPoints);
    // Pays it into the store and forgets it. Does not flush.
    void GetReward();

private:
    void Pay(const Ref<EnumSo_ResourceType>& kind, int amount);
};

struct WordGameRewardSaveData {
    int Coin = 0;
    int Gem = 0;
    int Motivation = 0;
};
BOOST_DESCRIBE_STRUCT(WordGameRewardSaveData, (), (Coin, Gem, Motivation))
