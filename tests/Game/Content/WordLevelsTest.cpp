/*
 * Checks the words of every level against a Persian dictionary, a list of words from real text and
 * two hand-kept lists. Both directions are covered: each word that a level lists must be formable
 * and known, and each known word that its letters form must be listed or excused in Uncounted.txt.
 * Words are compared in normalized form and letters as sorted code points, so forming a word
 * becomes a test for a sorted subset. The second test also keeps the two hand-kept lists free of
 * entries that no longer serve.
 */
#include <cctype>
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <hunspell.hxx>

#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Text/Utf8.h"
#include "playtest/Playtest.h"

namespace {

using Words = std::set<std::string>;

// The game's own normalizer, used for the word lists and the levels alike, so that two spellings
// which it treats as one also meet in the sets here.
std::string Normal(std::string_view word) {
    return SoCommand_WordGameStates::NormalizePersian(word);
}

// Decoded first, because a Persian letter takes more than one byte in UTF-8 and sorting bytes
// would tear letters apart.
std::u32string SortedLetters(std::string_view text) {
    std::u32string letters = Utf8::Decode(Normal(text));
    std::ranges::sort(letters);
    return letters;
}

// Both sides must be sorted. Repeats count: a circle of a, a, b forms "aab" but not "abb", since
// each letter can be used only as often as it is there.
bool Forms(const std::u32string& sortedCircle, std::string_view word) {
    return std::ranges::includes(sortedCircle, SortedLetters(word));
}

// One word a line, after the comments; a dictionary's first line is its count, and a word may carry flags.
Words ReadWords(const std::string& path) {
    std::ifstream file(path);
    // A missing file fails the test but does not stop it; the result is then an empty set.
    EXPECT_TRUE(file) << path;
    Words words;
    for (std::string line; std::getline(file, line);) {
        // Cuts the flags off, so "word/AB" becomes "word". Without a slash, find gives npos and
        // the line stays whole.
        line = line.substr(0, line.find('/'));
        // The cast matters: bytes of Persian text can be negative as char, and isdigit is
        // undefined for such values.
        if (!line.empty() && line[0] != '#' && !std::isdigit(static_cast<unsigned char>(line[0])))
            words.insert(Normal(line));
    }
    return words;
}

class WordLevels : public testing::Test {
protected:
    void SetUp() override {
        game.firstScene = "Empty";
        game.Game();
    }

    const std::vector<Ref<TargetWorlds_So>>& Levels() const { return Shared<AllTargetWords_So>()->AllTargetWords; }

    static std::string Circle(const TargetWorlds_So& level) {
        std::string circle;
        for (const std::string& letter : level.AllLettersInCircleWord)
            circle += letter;
        return circle;
    }

    // A word of the dictionary, of the list gathered from real text, or of Everyday.txt.
    bool Known(const std::string& word) {
        // The dictionary gets the word as it is written, while the two sets hold normalized words
        // and must be asked in that form.
        return dictionary.spell(word) || textWords.contains(Normal(word)) || everyday.contains(Normal(word));
    }

    static Words Listed(const TargetWorlds_So& level) {
        Words listed;
        for (const auto& words : {level.AllTargetWords, level.AllExtraWord})
            for (const std::string& word : words)
                listed.insert(Normal(word));
        return listed;
    }

    Playtest game;
    Hunspell dictionary{PERSIAN_DICTIONARY ".aff", PERSIAN_DICTIONARY ".dic"};
    const Words textWords = ReadWords(TEXT_WORDS);
    const Words everyday = ReadWords(WORD_LISTS "/Everyday.txt");
    const Words uncounted = ReadWords(WORD_LISTS "/Uncounted.txt");
};

TEST_F(WordLevels, EveryWordIsFormableListedOnceAndCounted) {
    // Guards for the sources themselves. A dictionary that accepts a nonsense word, or a text list
    // that is nearly empty, would make the checks below worthless, so the test stops here.
    ASSERT_FALSE(dictionary.spell(std::string("پپتوژ")));
    ASSERT_GT(textWords.size(), 10000u);
    EXPECT_GE(Levels().size(), 100u);
    for (const auto& level : Levels()) {
        SCOPED_TRACE(level->name);
        EXPECT_FALSE(level->AllTargetWords.empty());
        EXPECT_FALSE(level->AllExtraWord.empty());
        EXPECT_LE(level->AllExtraWord.size(), 15u) << "the bonus bar has no room for more";

        for (const std::string& letter : level->AllLettersInCircleWord)
            EXPECT_EQ(Utf8::Length(letter), 1) << letter;
        const std::u32string circle = SortedLetters(Circle(*level));
        // One set for target and extra words together, so a word listed in both fails on its
        // second insert, and so do two spellings with the same normal form.
        Words listed;
        for (const auto& words : {level->AllTargetWords, level->AllExtraWord}) {
            for (const std::string& word : words) {
                EXPECT_TRUE(Forms(circle, word)) << word;
                EXPECT_TRUE(listed.insert(Normal(word)).second) << word;
                EXPECT_TRUE(Known(word)) << word << " is misspelt";
                EXPECT_FALSE(uncounted.contains(Normal(word))) << word << " is in Uncounted.txt";
            }
        }
    }
}

// A real word that is refused feels like a bug, and a bonus that waits for a word nobody knows is never paid. The
// dictionary lacks many everyday words, so the words of real text are seen too.
TEST_F(WordLevels, ListEveryCountedWordThatTheLettersForm) {
    Words words = ReadWords(PERSIAN_DICTIONARY ".dic");
    words.insert(textWords.begin(), textWords.end());
    words.insert(everyday.begin(), everyday.end());
    // The letters are sorted once per word here instead of once per word and level. Single letters
    // are left out, as they do not count as words to find.
    std::vector<std::pair<std::u32string, std::string>> lettersOfWords;
    for (const std::string& word : words)
        if (Utf8::Length(word) >= 2)
            lettersOfWords.emplace_back(SortedLetters(word), word);
    Words formed;
    for (const auto& level : Levels()) {
        SCOPED_TRACE(level->name);
        const std::u32string circle = SortedLetters(Circle(*level));
        const Words listed = Listed(*level);
        for (const auto& [letters, word] : lettersOfWords) {
            // The length test is only a cheap way out, since a word with more letters than the
            // circle cannot be included in it.
            if (letters.size() > circle.size() || !std::ranges::includes(circle, letters))
                continue;
            // Noted before the look at Uncounted.txt, because the last loop needs to know which of
            // the excused words some level really forms.
            formed.insert(word);
            if (!uncounted.contains(word))
                EXPECT_TRUE(listed.contains(word)) << word << ": list it in the level, or in Uncounted.txt";
        }
    }
    for (const std::string& word : everyday) {
        EXPECT_FALSE(dictionary.spell(word)) << word << " is in the dictionary: Everyday.txt need not list it";
        EXPECT_FALSE(textWords.contains(word))
            << word << " is in the words of real text: Everyday.txt need not list it";
    }
    // An excuse is kept only while a level forms the word, and no word may be both excused and
    // vouched for as everyday.
    for (const std::string& word : uncounted) {
        EXPECT_TRUE(formed.contains(word)) << word << " is in Uncounted.txt, but no level forms it";
        EXPECT_FALSE(everyday.contains(word)) << word;
    }
}

} // namespace
