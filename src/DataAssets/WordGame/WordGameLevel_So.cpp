/*
 * Keeps the level index in the saved values, with Level as a copy for IncreaseLevel to add to.
 */
#include "DataAssets/WordGame/WordGameLevel_So.h"

#include "DataAssets/Shared/CustomEvent/Channels.h"
#include "DataAssets/Shared/SoCommand/SoCommand_PlayerPrefs.h"
#include "Engine/Assets/Describe.h"

namespace {

constexpr std::string_view levelKey = "WordGameLevel";

} // namespace

DESCRIBE(WordGameLevel_So, SharedAsset) {
    FIELDS(soCommand_PlayerPrefs, eventSo_WordGameLevelChanged);
}

int WordGameLevel_So::GetLevel() {
    // A negative saved value reads as 0.
    Level = std::max(0, soCommand_PlayerPrefs->LoadInt(levelKey));
    return Level;
}

void WordGameLevel_So::SetLevel(int level) {
    Level = level;
    // Saved before the event, so a listener calling GetLevel gets the new value.
    soCommand_PlayerPrefs->Save(levelKey, level);
    eventSo_WordGameLevelChanged->Raise();
}

void WordGameLevel_So::IncreaseLevel(int value) {
    // The sum is made in 64 bits, where two ints cannot overflow.
    SetLevel(SaturateToInt(std::int64_t{Level} + value));
}
