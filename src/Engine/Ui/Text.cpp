/*
 * Measures, lays out and draws one label from a single cached shaping. PreferredWidth,
 * PreferredHeight and Layout first call CurrentShaping, which reshapes when the text or the digit
 * choice has changed, and then look up their own result stored beside it. Replacing the shaping
 * drops those results with it, so their keys hold the size and style but not the text.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextPainting.h"

namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();

} // namespace

DESCRIBE(Text, Graphic) {
    FIELDS(text, fontSize, align, verticalAlign, wrap, shrinkToFit, minFontSize, outlineColor, outlineWidth,
           persianDigits);
    OPERATIONS(SetText);
}

float Text::PreferredWidth() const {
    Shaping& current = CurrentShaping();
    const auto measure = [&] { return MeasureText(current.shaped, fontSize, unlimited).x; };
    return current.width.For(fontSize, measure) + 2 * outlineWidth;
}

float Text::PreferredHeight(float width) const {
    Shaping& current = CurrentShaping();
    // A width of 200 with an outline of 3 leaves 194, the same room that Box leaves for the
    // layout. Infinity equals itself as a key, so an unwrapped height is reused whatever width is
    // asked for.
    const float room = wrap ? width - 2 * outlineWidth : unlimited;
    return current.height.For({fontSize, room}, [&] { return MeasureText(current.shaped, fontSize, room).y; });
}

const TextLayout& Text::Layout() const {
    Shaping& current = CurrentShaping();
    const TextStyle style{fontSize, shrinkToFit ? minFontSize : fontSize, wrap, align, verticalAlign};
    const Vec2 size = Box().Size();
    return current.layout.For({style, size}, [&] { return LayOutText(current.shaped, style, size); });
}

void Text::Draw(DrawList& list) {
    if (text.empty() || fontSize <= 0)
        return;
    // The outline is passed as a share of the font size: 4 at size 40 gives 0.1. The check above
    // keeps the divisor positive.
    TextPaint paint{color, outlineColor, outlineWidth / fontSize};
    if (visibleCharacters >= 0)
        paint.visibleCharacters = visibleCharacters;

    auto& atlas = Service<GlyphAtlas>();
    atlas.SetFrame(Time::FrameCount());
    PaintText(list, atlas, Layout(), Box().min, paint);
}

Text::Shaping& Text::CurrentShaping() const {
    if (shaping.text != text || shaping.persianDigits != persianDigits)
        shaping = {text, persianDigits, ShapedText(Service<Fonts>(), text, persianDigits)};
    return shaping;
}

Rect Text::Box() const {
    const Rect rect = Owner().LocalRect();
    const Vec2 inset{outlineWidth, 0};
    return {rect.min + inset, rect.max - inset};
}
