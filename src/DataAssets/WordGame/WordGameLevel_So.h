#pragma once

#include "Engine/Prelude.h"

class EventSo_WordGameLevelChanged;
class SoCommand_PlayerPrefs;

// The player's progress in the word game: the saved index of the next level to play.
class WordGameLevel_So : public SharedAsset {
public:
    Ref<SoCommand_PlayerPrefs> soCommand_PlayerPrefs;
    Ref<EventSo_WordGameLevelChanged> eventSo_WordGameLevelChanged;

    // Never negative, but it may lie beyond the last level.
    int GetLevel();
    void SetLevel(int level);
    // Adds to the value last read or written.
    void IncreaseLevel(int value);

private:
    int Level = 0;
};
