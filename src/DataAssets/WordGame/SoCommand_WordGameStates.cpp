/*
 * Keeps the counters of a word game, turns them into percentages and compares words by their
 * normalised spelling. Normalising decodes UTF-8 into code points, replaces letter variants, trims
 * the ends and encodes the result again.
 */
#include "DataAssets/WordGame/SoCommand_WordGameStates.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Text/Utf8.h"

namespace {

// The zero-width non-joiner, U+200C, is not among these, so trimming leaves it in place.
constexpr std::u32string_view whiteSpace = U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                           U"\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";

char32_t PlainLetter(char32_t letter) {
    switch (letter) {
    case U'آ':
    case U'أ':
    case U'إ':
        return U'ا';
    case U'ي':
        return U'ی';
    case U'ك':
        return U'ک';
    default:
        return letter;
    }
}

int Percent(int found, int total, std::string_view totalName) {
    // This guards the division below; a level without extra words comes here too.
    if (total <= 0) {
        Log::Error("{} is 0", totalName);
        return 0;
    }
    const float percent = static_cast<float>(found) / static_cast<float>(total) * 100;
    // Halves round to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. The clamp
    // turns 6 of 5 into 100.
    return static_cast<int>(std::clamp(std::nearbyint(percent), 0.0f, 100.0f));
}

} // namespace

DESCRIBE(SoCommand_WordGameStates, SharedAsset) {}

void SoCommand_WordGameStates::Reset() {
    WordFound = ExtraWordFound = WordGamePlayTime = ExtraWordNumber = 0;
    HasWin = false;
}

void SoCommand_WordGameStates::Initialize(int extraNumber, int wordNumber) {
    ExtraWordNumber = extraNumber;
    WordGameNumber = wordNumber;
}

int SoCommand_WordGameStates::CalculateExtraWordPercent() const {
    return Percent(ExtraWordFound, ExtraWordNumber, "ExtraWordNumber");
}

int SoCommand_WordGameStates::CalculateWordPercent() const {
    return Percent(WordFound, WordGameNumber, "WordGameNumber");
}

std::string SoCommand_WordGameStates::NormalizePersian(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    std::ranges::transform(letters, letters.begin(), PlainLetter);
    // For text of nothing but white space the search gives npos, and adding 1 wraps it to 0, so
    // everything is erased. The next line then works on an empty string without harm.
    letters.erase(letters.find_last_not_of(whiteSpace) + 1);
    letters.erase(0, letters.find_first_not_of(whiteSpace));
    return Utf8::Encode(letters);
}

bool IsSameWord(std::string_view first, std::string_view second) {
    return SoCommand_WordGameStates::NormalizePersian(first) == SoCommand_WordGameStates::NormalizePersian(second);
}

bool ListsWord(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::any_of(words, [&](const std::string& listed) { return IsSameWord(listed, word); });
}
