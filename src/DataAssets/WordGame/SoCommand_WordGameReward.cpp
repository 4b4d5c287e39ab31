/*
 * Keeps the pending reward as one saved record, which AddReward writes, HasReward inspects and
 * GetReward removes and pays out.
 */
#include "DataAssets/WordGame/SoCommand_WordGameReward.h"

#include "DataAssets/Shared/Resources/PlayerResources_SO.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Services/Json.h"

DESCRIBE(SoCommand_WordGameReward, SharedAsset) {
    FIELDS(playerResources_SO, ResourceType_Coin, ResourceType_Gem, ResourceType_Motivation);
}

namespace {

std::optional<WordGameRewardSaveData> Pending() {
    return ReadRecord<WordGameRewardSaveData>(SoCommand_WordGameReward::SaveKey);
}

} // namespace

bool SoCommand_WordGameReward::HasReward() const {
    const std::optional<WordGameRewardSaveData> reward = Pending();
    // A record whose amounts are all 0 counts as no reward.
    return reward && (reward->Coin != 0 || reward->Gem != 0 || reward->Motivation != 0);
}

void SoCommand_WordGameReward::AddReward(int coins, int gems, int motivationPoints) {
    WriteRecord(SaveKey, WordGameRewardSaveData{coins, gems, motivationPoints});
}

void SoCommand_WordGameReward::GetReward() {
    // The amounts are copied before the key is deleted. With no record they are all 0, so nothing
    // is paid.
    const WordGameRewardSaveData reward = Pending().value_or(WordGameRewardSaveData{});
    Prefs().DeleteKey(SaveKey);
    Pay(ResourceType_Coin, reward.Coin);
    Pay(ResourceType_Gem, reward.Gem);
    Pay(ResourceType_Motivation, reward.Motivation);
}

void SoCommand_WordGameReward::Pay(const Ref<EnumSo_ResourceType>& kind, int amount) {
    // Zero and negative amounts never reach the resources, so a payment cannot lower them.
    if (amount > 0)
        playerResources_SO->IncreaseAmount(kind, amount);
}
