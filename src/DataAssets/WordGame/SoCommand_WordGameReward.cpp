#include "DataAssets/WordGame/SoCommand_WordGameReward.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(SoCommand_WordGameReward, SharedAsset) {
    FIELDS(playerResources_SO, ResourceType_Coin, ResourceType_Gem, ResourceType_Motivation);
}

void SoCommand_WordGameReward::AddReward(int coins, int gems, int motivationPoints) {
    coin = coins;
    gem = gems;
    motivation = motivationPoints;
}

void SoCommand_WordGameReward::GetReward() {
    Pay(ResourceType_Coin, coin);
    Pay(ResourceType_Gem, gem);
    Pay(ResourceType_Motivation, motivation);
}

void SoCommand_WordGameReward::Pay(const Ref<EnumSo_ResourceType>& kind, int& pending) {
    if (const int amount = std::exchange(pending, 0); amount > 0)
        playerResources_SO->IncreaseAmount(kind, amount);
}
