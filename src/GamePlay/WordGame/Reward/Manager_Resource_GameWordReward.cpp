/*
 * Checks HasReward before each GetReward, as the first frame, a pause, a resume and a quit all
 * lead here, reward or not.
 */
#include "GamePlay/WordGame/Reward/Manager_Resource_GameWordReward.h"

#include "DataAssets/WordGame/SoCommand_WordGameReward.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(Manager_Resource_GameWordReward, Component) {
    FIELDS(WordGameReward);
}

void Manager_Resource_GameWordReward::PayPending() {
    if (!WordGameReward->HasReward())
        return;
    WordGameReward->GetReward();
    Log::Info("getReward");
}
