#include <set>

#include <gtest/gtest.h>
#include <hunspell.hxx>

#include "DataAssets/WordGame/SoCommand_WordGameStates.h"
#include "DataAssets/WordGame/TargetWorlds_So.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Text/Utf8.h"
#include "playtest/Playtest.h"

namespace {

std::u32string SortedLetters(std::string_view text) {
    std::u32string letters = Utf8::Decode(SoCommand_WordGameStates::NormalizePersian(text));
    std::ranges::sort(letters);
    return letters;
}

TEST(WordLevels, EveryWordIsFormableListedOnceAndInTheDictionary) {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    Hunspell dictionary(PERSIAN_DICTIONARY ".aff", PERSIAN_DICTIONARY ".dic");
    ASSERT_FALSE(dictionary.spell(std::string("پپتوژ")));

    const auto& levels = Shared<AllTargetWords_So>()->AllTargetWords;
    EXPECT_GE(levels.size(), 100u);
    for (const auto& level : levels) {
        SCOPED_TRACE(level->name);
        EXPECT_FALSE(level->AllTargetWords.empty());
        EXPECT_FALSE(level->AllExtraWord.empty());
        EXPECT_LE(level->AllExtraWord.size(), 15u) << "the bonus bar has no room for more";

        std::string circle;
        for (const std::string& letter : level->AllLettersInCircleWord) {
            EXPECT_EQ(Utf8::Length(letter), 1) << letter;
            circle += letter;
        }
        std::set<std::string> listed;
        for (const auto& words : {level->AllTargetWords, level->AllExtraWord}) {
            for (const std::string& word : words) {
                EXPECT_TRUE(std::ranges::includes(SortedLetters(circle), SortedLetters(word))) << word;
                EXPECT_TRUE(listed.insert(SoCommand_WordGameStates::NormalizePersian(word)).second) << word;
                EXPECT_TRUE(dictionary.spell(word)) << word;
            }
        }
    }
}

} // namespace
