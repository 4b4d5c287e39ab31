#include "Engine/Text/ShapedText.h"

#include <fribidi.h>

#include <algorithm>
#include <ranges>

#include "Engine/Text/Utf8.h"

namespace {

// The characters as they are drawn, one for each that is stored.
std::u32string Displayed(std::string_view text, bool persianDigits) {
    std::u32string characters = Utf8::Decode(text);
    for (char32_t& character : characters) {
        if (persianDigits && character >= U'0' && character <= U'9')
            character += U'۰' - U'0';
        else if (character < U' ' && character != U'\n')
            character = U' ';
    }
    return characters;
}

bool StartsRightToLeft(std::u32string_view characters) {
    for (const char32_t character : characters)
        if (const FriBidiCharType type = fribidi_get_bidi_type(character); FRIBIDI_IS_LETTER(type))
            return FRIBIDI_IS_RTL(type);
    return false;
}

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view paragraph, bool rightToLeft) {
    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;

    fribidi_get_bidi_types(characters.data(), length, types.data());
    // A plus or minus sign that begins a number is part of it. Left a separator, it would stand after the digits
    // wherever Persian letters come before them, since those turn the digits into Arabic numbers.
    for (FriBidiStrIndex i = length - 2; i >= 0; --i)
        if (types[i] == FRIBIDI_TYPE_ES && types[i + 1] == FRIBIDI_TYPE_EN &&
            (i == 0 || types[i - 1] != FRIBIDI_TYPE_EN))
            types[i] = FRIBIDI_TYPE_EN;
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        throw std::bad_alloc();
    return levels;
}

} // namespace

ShapedText::ShapedText(const Fonts& fonts, std::string_view text, bool persianDigits)
    : characters(Displayed(text, persianDigits)), levels(characters.size()),
      rightToLeft(StartsRightToLeft(characters)) {
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', begin), characters.size());
        AddParagraph(fonts, static_cast<int>(begin), static_cast<int>(end));
        begin = end + 1;
    }
}

void ShapedText::AddParagraph(const Fonts& fonts, int begin, int end) {
    std::ranges::copy(EmbeddingLevels(characters.substr(begin, end - begin), rightToLeft), levels.begin() + begin);

    // A run has one font and one direction.
    for (int run = begin, runEnd = begin; run < end; run = runEnd) {
        const Font& font = fonts.For(characters[run]);
        while (runEnd < end && levels[runEnd] == levels[run] && &fonts.For(characters[runEnd]) == &font)
            ++runEnd;
        const std::vector<ShapedGlyph> shaped = font.Shape(characters, run, runEnd, FRIBIDI_LEVEL_IS_RTL(levels[run]));
        glyphs.insert(glyphs.end(), shaped.begin(), shaped.end());
    }
    paragraphEnds.push_back(static_cast<int>(glyphs.size()));
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    int begin = 0;
    for (const int end : paragraphEnds) {
        std::vector<Line> paragraph = WrapParagraph(begin, end, width);
        if (paragraph.size() >= 2)
            paragraph = Balance(begin, end, paragraph);
        if (paragraph.size() >= 2)
            KeepCompany(paragraph[paragraph.size() - 2], paragraph.back(), width);
        lines.insert(lines.end(), paragraph.begin(), paragraph.end());
        begin = end;
    }
    return lines;
}

std::vector<ShapedText::Line> ShapedText::WrapParagraph(int begin, int end, float width) const {
    std::vector<Line> lines;
    int next = begin;
    do {
        lines.push_back(TakeLine(next, end, width));
        next = lines.back().end;
        while (next < end && IsSpace(next))
            ++next;
    } while (next < end);
    return lines;
}

// The narrowest width at which the paragraph takes as many lines, and splits no more words, evens its lines out, so
// that none is left short beside the others.
std::vector<ShapedText::Line> ShapedText::Balance(int begin, int end, const std::vector<Line>& greedy) const {
    const auto splits = [](const std::vector<Line>& lines) { return std::ranges::any_of(lines, &Line::splitsAWord); };
    const bool splitBefore = splits(greedy);
    const auto keeps = [&](const std::vector<Line>& lines) {
        return lines.size() == greedy.size() && (splitBefore || !splits(lines));
    };
    float narrow = 0;
    float wide = std::ranges::max(greedy, {}, &Line::width).width;
    constexpr int halvings = 12;
    for (int step = 0; step < halvings; ++step) {
        const float middle = (narrow + wide) / 2;
        (keeps(WrapParagraph(begin, end, middle)) ? wide : narrow) = middle;
    }
    std::vector<Line> balanced = WrapParagraph(begin, end, wide);
    return keeps(balanced) ? balanced : greedy;
}

// A paragraph's last line of a single word takes the word before it too, when that fits and leaves the line above
// with more than one word.
void ShapedText::KeepCompany(Line& above, Line& last, float width) const {
    const auto hasSpace = [&](int begin, int end) {
        return std::ranges::any_of(std::views::iota(begin, end), [&](int glyph) { return IsSpace(glyph); });
    };
    if (last.splitsAWord || above.splitsAWord || last.begin == last.end || hasSpace(last.begin, last.end))
        return;
    // The words that go down together: a number takes the word before it along.
    int word = above.end;
    int gap = word;
    do {
        word = gap;
        while (word > above.begin && !IsSpace(word - 1))
            --word;
        gap = word;
        while (gap > above.begin && IsSpace(gap - 1))
            --gap;
    } while (gap > above.begin && NumberAfter(gap, above.end));
    if (gap == above.begin || !hasSpace(above.begin, gap))
        return;
    const auto widthOf = [&](int begin, int end) {
        float sum = 0;
        for (int glyph = begin; glyph < end; ++glyph)
            sum += glyphs[glyph].advance;
        return sum;
    };
    const float joined = widthOf(word, last.end);
    if (joined > width)
        return;
    above = {above.begin, gap, widthOf(above.begin, gap)};
    last = {word, last.end, joined};
}

ShapedText::Line ShapedText::TakeLine(int begin, int end, float width) const {
    Line words{begin, begin};
    Line letters{begin, begin, 0, true};
    float pen = 0;
    for (int glyph = begin; glyph < end; ++glyph) {
        pen += glyphs[glyph].advance;
        const int next = glyph + 1;
        const bool endsLetter = next == end || glyphs[next].character != glyphs[glyph].character;
        if (IsSpace(glyph) || !endsLetter)
            continue;
        // However narrow the line is, it takes one letter.
        if (pen > width && letters.end > begin)
            return words.end > begin ? words : letters;
        letters = {begin, next, pen, true};
        if (next == end || (IsSpace(next) && !NumberAfter(next, end)))
            words = {begin, next, pen};
    }
    return words;
}

// A number keeps to the word before it, so that no line starts with the number of what ended the line above.
bool ShapedText::NumberAfter(int space, int end) const {
    while (space < end && IsSpace(space))
        ++space;
    if (space == end)
        return false;
    const char32_t character = characters[glyphs[space].character];
    return (character >= U'0' && character <= U'9') || (character >= U'۰' && character <= U'۹') ||
           (character >= U'٠' && character <= U'٩');
}

std::vector<ShapedGlyph> ShapedText::Reorder(const Line& line) const {
    std::vector<ShapedGlyph> ordered(glyphs.begin() + line.begin, glyphs.begin() + line.end);
    int deepest = 0;
    for (const ShapedGlyph& glyph : ordered)
        deepest = std::max<int>(deepest, levels[glyph.character]);

    // Unicode's rule L2: from the deepest level up to the first, reverse every stretch that is at least so deep.
    for (int level = deepest; level > 0; --level) {
        const auto isDeep = [&](const ShapedGlyph& glyph) { return levels[glyph.character] >= level; };
        for (auto end = ordered.begin(); end != ordered.end();) {
            const auto begin = std::find_if(end, ordered.end(), isDeep);
            end = std::find_if_not(begin, ordered.end(), isDeep);
            std::reverse(begin, end);
        }
    }
    return ordered;
}
