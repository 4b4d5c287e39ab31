/*
 * Turns an empty list of remaining words into a win, storing the reward and the new level before
 * the event goes out.
 */
#include "DataAssets/WordGame/SoCommand_WinHandler.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/WordGame/SoCommand_WordGameReward.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "DataAssets/WordGame/WordGameLevel_So.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(SoCommand_WinHandler, SharedAsset) {
    FIELDS(wordGameReward, eventSo_WonWordGame, wordGameLevel_So);
}

bool SoCommand_WinHandler::HasWin(const TargetWorlds_So& level) {
    if (!level.RemainingWords.empty())
        return false;
    wordGameReward->AddReward(level.Coin, level.Gem, level.Motivation);
    wordGameLevel_So->IncreaseLevel(1);
    // Read after the increase, so the event carries the next level's index: winning at index 4
    // announces 5.
    const int wonLevel = wordGameLevel_So->GetLevel();
    eventSo_WonWordGame->InvokeEvent(wonLevel);
    Log::Info("Win WordGame, Level {}", wonLevel);
    return true;
}
