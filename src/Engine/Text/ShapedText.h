#pragma once

#include <string>
#include <vector>

#include "Engine/Text/Fonts.h"

// A label's text as glyphs, before it has a size or a box. Lengths are in ems.
class ShapedText {
public:
    // The glyphs from begin up to end, in reading order, without the spaces at which the line was broken.
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
        bool splitsAWord = false;
    };

    ShapedText() = default;
    ShapedText(const Fonts& fonts, std::string_view text, bool persianDigits);

    // As its first letter is; a text without letters is left-to-right, so that "12 / 30" keeps its order.
    bool IsRightToLeft() const { return rightToLeft; }

    // Breaks at every newline, and at spaces to stay within the width, but not at a space before a number. Only a word
    // wider than that is split. A paragraph's lines are as even as its number of lines allows, and it does not end on
    // a line of one word when the word before it can go down too.
    std::vector<Line> Wrap(float width) const;
    // A line's glyphs from left to right.
    std::vector<ShapedGlyph> Reorder(const Line& line) const;

private:
    void AddParagraph(const Fonts& fonts, int begin, int end);
    std::vector<Line> WrapParagraph(int begin, int end, float width) const;
    std::vector<Line> Balance(int begin, int end, const std::vector<Line>& greedy) const;
    Line TakeLine(int begin, int end, float width) const;
    bool NumberAfter(int space, int end) const;
    void KeepCompany(Line& above, Line& last, float width) const;
    bool IsSpace(int glyph) const { return characters[glyphs[glyph].character] == U' '; }

    std::u32string characters;
    // Each character's depth of embedding: odd runs right to left.
    std::vector<std::int8_t> levels;
    std::vector<ShapedGlyph> glyphs;
    // The glyph before which each paragraph ends.
    std::vector<int> paragraphEnds;
    bool rightToLeft = false;
};
