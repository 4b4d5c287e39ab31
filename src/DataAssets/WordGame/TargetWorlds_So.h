#pragma once

#include "Engine/Prelude.h"

// One level of the word game.
class TargetWorlds_So : public Asset {
public:
    // In the order of their rows.
    std::vector<std::string> AllTargetWords;
    // One character each, anticlockwise from the top.
    std::vector<std::string> AllLettersInCircleWord;
    std::vector<std::string> AllExtraWord;
    // For finding all the extra words.
    int ExtraWordRewards_Coin = 0;
    // For the win.
    int Motivation = 1;
    int Coin = 1;
    int Gem = 1;

    // The target words as this visit began, and those that it has yet to find.
    std::vector<std::string> Words;
    std::vector<std::string> RemainingWords;
};

// The levels in play order.
class AllTargetWords_So : public SharedAsset {
public:
    std::vector<Ref<TargetWorlds_So>> AllTargetWords;

    int LastIndex() const { return static_cast<int>(AllTargetWords.size()) - 1; }
    // The level that a saved index plays: the last one repeats.
    int PlayedIndex(int savedLevel) const { return std::min(savedLevel, LastIndex()); }

    void Validate() const override;
};

// The level being played. It is chosen while the scene is created, so read it no earlier than on a first frame.
class SharedTargetWord_So : public SharedAsset {
public:
    Ref<TargetWorlds_So> SharedTargetWorlds_So;
};
