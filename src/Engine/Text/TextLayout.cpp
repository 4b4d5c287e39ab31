#include "Engine/Text/TextLayout.h"

namespace {

using Lines = std::vector<ShapedText::Line>;

// In ems. The font's own line is over two ems tall, to leave room for stacked marks that everyday Persian lacks.
constexpr float lineHeight = 1.25f;
constexpr float linePitch = 1.45f;
// How far above the baseline the eye finds the middle of a line.
constexpr float opticalMiddle = 0.28f;
// No outlined letter strays further from its origin.
constexpr float glyphReach = 2;
// Rounding must not wrap or shrink a text in a box that was measured for it.
constexpr float slack = 1.001f;

constexpr float unlimited = std::numeric_limits<float>::infinity();

Vec2 Extent(const Lines& lines) {
    if (lines.empty())
        return {};
    return {std::ranges::max(lines, {}, &ShapedText::Line::width).width,
            lineHeight + linePitch * static_cast<float>(lines.size() - 1)};
}

Lines LinesAt(const ShapedText& text, float fontSize, float width) {
    return text.Wrap(width * slack / fontSize);
}

// The largest size at which the text stays in the box with its words whole.
float FittingSize(const ShapedText& text, const TextStyle& style, Vec2 box, float wrapWidth) {
    const auto fits = [&](float size) {
        const Lines lines = LinesAt(text, size, wrapWidth);
        return glm::all(glm::lessThanEqual(Extent(lines) * size, box * slack)) &&
               std::ranges::none_of(lines, &ShapedText::Line::splitsAWord);
    };
    if (style.minFontSize >= style.fontSize || fits(style.fontSize))
        return style.fontSize;

    constexpr int halvings = 10;
    float small = style.minFontSize;
    float large = style.fontSize;
    for (int step = 0; step < halvings; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

// The share of the spare width that goes to the left of a line.
float LeftShare(TextAlign align, bool rightToLeft) {
    if (align == TextAlign::Start)
        align = rightToLeft ? TextAlign::Right : TextAlign::Left;
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
}

// The share of the spare height that goes above the text.
float TopShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Bottom ? 1.0f : 0.5f;
}

void CentreInk(TextLayout& layout, float boxHeight) {
    float bottom = unlimited;
    float top = -unlimited;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (const Rect ink = glyph.font->Ink(glyph.id); ink.Size().y > 0) {
            bottom = std::min(bottom, glyph.origin.y + ink.min.y * layout.fontSize);
            top = std::max(top, glyph.origin.y + ink.max.y * layout.fontSize);
        }
    }
    if (bottom < top)
        for (PlacedGlyph& glyph : layout.glyphs)
            glyph.origin.y += (boxHeight - bottom - top) / 2;
}

Rect Reach(const TextLayout& layout) {
    const float margin = glyphReach * layout.fontSize;
    Rect reach;
    for (const PlacedGlyph& glyph : layout.glyphs)
        reach = reach.Union({glyph.origin - margin, glyph.origin + margin});
    return reach;
}

} // namespace

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box) {
    const float wrapWidth = style.wrap ? box.x : unlimited;
    const float size = FittingSize(text, style, box, wrapWidth);
    const Lines lines = LinesAt(text, size, wrapWidth);
    TextLayout layout{.fontSize = size, .lineCount = static_cast<int>(lines.size())};

    const float top = box.y - (box.y - Extent(lines).y * size) * TopShare(style.verticalAlign);
    Vec2 pen{0, top - (lineHeight / 2 + opticalMiddle) * size};
    for (const ShapedText::Line& line : lines) {
        pen.x = (box.x - line.width * size) * LeftShare(style.align, text.IsRightToLeft());
        for (const ShapedGlyph& glyph : text.Reorder(line)) {
            layout.glyphs.push_back({glyph.font, glyph.id, glyph.character, pen + glyph.offset * size});
            pen.x += glyph.advance * size;
        }
        pen.y -= linePitch * size;
    }
    if (style.verticalAlign == VerticalAlign::Ink)
        CentreInk(layout, box.y);
    layout.reach = Reach(layout);
    return layout;
}

Vec2 MeasureText(const ShapedText& text, float fontSize, float width) {
    return Extent(LinesAt(text, fontSize, width)) * fontSize;
}
