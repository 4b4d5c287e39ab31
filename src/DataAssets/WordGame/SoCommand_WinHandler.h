#pragma once

#include "Engine/Prelude.h"

class EventSo_WonWordGame;
class SoCommand_WordGameReward;
class TargetWorlds_So;
class WordGameLevel_So;

class SoCommand_WinHandler : public SharedAsset {
public:
    Ref<SoCommand_WordGameReward> wordGameReward;
    Ref<EventSo_WonWordGame> eventSo_WonWordGame;
    Ref<WordGameLevel_So> wordGameLevel_So;

    // Ask once after each new target word. When none remains, it sets the reward aside, saves the next level and
    // announces the win.
    bool HasWin(const TargetWorlds_So& level);
};
