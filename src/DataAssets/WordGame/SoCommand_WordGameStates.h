#pragma once

#include "Engine/Prelude.h"

// The counters of one visit to the word game, and the spelling by which all its words are compared.
class SoCommand_WordGameStates : public SharedAsset {
public:
    bool HasWin = false;
    int ExtraWordNumber = 0;
    int ExtraWordFound = 0;
    // Whole seconds.
    int WordGamePlayTime = 0;
    int WordGameNumber = 0;
    int WordFound = 0;

    // All but WordGameNumber.
    void Reset();
    void Initialize(int extraNumber, int wordNumber);

    // From 0 to 100; a tie goes to the even number.
    int CalculateExtraWordPercent() const;
    int CalculateWordPercent() const;

    // Every alef becomes the plain one, the Arabic yeh and kaf the Persian ones, and the ends are trimmed.
    static std::string NormalizePersian(std::string_view text);
};

// Whether the two are one word once they are normalised.
bool IsSameWord(std::string_view first, std::string_view second);
bool ListsWord(const std::vector<std::string>& words, std::string_view word);
