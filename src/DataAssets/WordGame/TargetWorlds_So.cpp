/*
 * Describes the level types and rejects an empty level list.
 */
#include "DataAssets/WordGame/TargetWorlds_So.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(TargetWorlds_So, Asset) {
    FIELDS(AllTargetWords, AllLettersInCircleWord, AllExtraWord, ExtraWordRewards_Coin, Motivation, Coin, Gem);
}

DESCRIBE(AllTargetWords_So, SharedAsset) {
    FIELDS(AllTargetWords);
}

DESCRIBE(SharedTargetWord_So, SharedAsset) {}

void AllTargetWords_So::Validate() const {
    // With no levels, LastIndex and PlayedIndex would give -1, which is no valid index.
    if (AllTargetWords.empty())
        throw std::invalid_argument("the word game needs at least one level");
}
