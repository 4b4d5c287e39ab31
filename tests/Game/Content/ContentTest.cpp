/*
 * Checks that all content loads and that its texts can be drawn and wrap well. The text checks
 * walk the definitions of assets, templates and scenes down to their single values, so they need
 * no loaded objects, but they do need a running game for its fonts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/ShapedText.h"
#include "Engine/Text/Utf8.h"
#include "playtest/Playtest.h"

namespace {

void ExpectDrawable(const Node& node) {
    if (!node.IsScalar()) {
        for (const Node& child : node.IsList() ? node.Items() : node.Members())
            ExpectDrawable(child);
        return;
    }
    for (const char32_t character : Utf8::Decode(node.Text())) {
        EXPECT_TRUE(character == '\n' || Service<Fonts>().Has(character))
            << "the fonts lack a character of " << node.Text();
        // The Arabic letters look much like the Persian ones but are different characters, so a
        // font that has them would not reveal the mistake.
        EXPECT_TRUE(character != U'ي' && character != U'ك') << "an Arabic ye or kaf in " << node.Text();
    }
}

bool IsDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'۰' && character <= U'۹');
}

// At any width at which it splits no word, no line of a Persian text but a paragraph's first starts with a number; a
// number in braces is filled in first.
void ExpectNoLineStartsWithANumber(const Node& node) {
    if (!node.IsScalar()) {
        for (const Node& child : node.IsList() ? node.Items() : node.Members())
            ExpectNoLineStartsWithANumber(child);
        return;
    }
    // Two digits stand in for whatever is filled in, so "{0}" is wrapped as "12". Shaping and
    // decoding both use this text, because the glyphs' character indices must match it.
    const std::string text = std::regex_replace(node.Text(), std::regex(R"(\{[0-9]+\})"), "12");
    const std::u32string characters = Utf8::Decode(text);
    const auto isPersianLetter = [](char32_t character) {
        return character >= U'آ' && character <= U'ی' && !IsDigit(character);
    };
    if (characters.find(U' ') == std::u32string::npos || std::ranges::none_of(characters, IsDigit) ||
        std::ranges::none_of(characters, isPersianLetter))
        return;
    const ShapedText shaped(Service<Fonts>(), text, true);
    // Goes from 1 to 39.75 ems in quarter steps, as a number may come first on a line at one width
    // and not at the next.
    for (float width = 1; width < 40; width += 0.25f) {
        const std::vector<ShapedText::Line> lines = shaped.Wrap(width);
        if (std::ranges::any_of(lines, &ShapedText::Line::splitsAWord))
            continue;
        for (const ShapedText::Line& line : lines) {
            // An empty line has no glyphs to take the smallest index from.
            if (line.begin == line.end)
                continue;
            const auto glyphs = shaped.Reorder(line);
            // Reordered glyphs are in the order they are seen, so the line's first character in
            // reading order is the one with the smallest index.
            std::size_t first = std::ranges::min(glyphs, {}, &ShapedGlyph::character).character;
            std::size_t before = first;
            // Steps back over spaces to what precedes the line. With four letters, a space and
            // "12", a line starting at index 5 goes back to 4 and finds a letter at 3: a failure.
            // A line break or the start of the text there would be fine.
            while (before > 0 && characters[before - 1] == U' ')
                --before;
            if (before > 0 && characters[before - 1] != U'\n' && IsDigit(characters[first])) {
                ADD_FAILURE() << "a line starts with a number at " << width << " ems in " << node.Text();
                return;
            }
        }
    }
}

TEST(Content, EveryEntryLoads) {
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    for (const std::string& error : Assets().LoadEverything())
        ADD_FAILURE() << error;
}

// Calls check with the definition of every concrete asset, template and scene.
void ForEveryDefinition(const std::function<void(const Node&)>& check) {
    // Lives until the last check has returned, since the checks ask the game's services for fonts.
    Playtest game;
    game.firstScene = "Empty";
    game.Game();
    using enum ContentFiles::Kind;
    auto& files = Service<ContentFiles>();
    for (const auto kind : {Asset, Template, Scene})
        for (const std::string& name : files.ConcreteNames(kind))
            check(files.Definition(kind, name));
}

TEST(Content, EveryTextCanBeDrawnAndIsSpeltThePersianWay) {
    ForEveryDefinition(ExpectDrawable);
}

TEST(Content, NoLineOfAnyTextStartsWithANumber) {
    ForEveryDefinition(ExpectNoLineStartsWithANumber);
}

} // namespace
