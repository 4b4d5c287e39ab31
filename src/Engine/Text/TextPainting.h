#pragma once

#include "Engine/Text/TextLayout.h"

class DrawList;
class GlyphAtlas;

struct TextPaint {
    Color color;
    Color outlineColor;
    // In ems.
    float outline = 0;
    int visibleCharacters = std::numeric_limits<int>::max();
};

// Draws with the list's current pen. The corner is the bottom left one of the box in which the text was laid out.
void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, Vec2 corner, const TextPaint& paint);
