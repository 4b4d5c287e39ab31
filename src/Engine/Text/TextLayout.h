#pragma once

#include <boost/describe.hpp>

#include "Engine/Text/ShapedText.h"

// Start is the side on which the text's own direction begins.
enum class TextAlign { Center, Left, Right, Start };
BOOST_DESCRIBE_ENUM(TextAlign, Center, Left, Right, Start)

// Middle keeps one baseline whatever the letters are. Ink centres the very shapes, as a lone letter on a tile needs.
enum class VerticalAlign { Middle, Top, Bottom, Ink };
BOOST_DESCRIBE_ENUM(VerticalAlign, Middle, Top, Bottom, Ink)

struct TextStyle {
    float fontSize = 0;
    // The text shrinks as far as this to fit its box.
    float minFontSize = 0;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const Font* font;
    std::uint32_t id;
    int character;
    // On the baseline, from the box's bottom left corner.
    Vec2 origin;
};

// A text set in a box. One that is too large even at its least size overflows; nothing is cut off.
struct TextLayout {
    float fontSize = 0;
    int lineCount = 0;
    // Line by line, each from left to right.
    std::vector<PlacedGlyph> glyphs;
    // Holds every glyph, with room to spare for an outline.
    Rect reach;
};

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box);

// The room that the text takes at a size when it is wrapped to a width, which may be infinite.
Vec2 MeasureText(const ShapedText& text, float fontSize, float width);
