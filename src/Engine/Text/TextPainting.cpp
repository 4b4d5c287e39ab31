/*
 * Turns a laid-out text into quads: none if its reach is off view, otherwise one pass over the
 * glyphs for the outline, if there is one, and one for the letters, with shapes from the atlas.
 */
#include "Engine/Text/TextPainting.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Text/GlyphAtlas.h"

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, Vec2 corner, const TextPaint& paint) {
    if (!list.IsVisible({corner + layout.reach.min, corner + layout.reach.max}))
        return;

    const float size = layout.fontSize;
    const auto paintGlyphs = [&](float outline, Color color) {
        // The raster is picked by the size in pixels, while the quads below are scaled in the
        // list's units.
        const auto raster = GlyphAtlas::Raster::For(size * list.PixelsPerUnit(), outline);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.character >= paint.visibleCharacters)
                continue;
            const GlyphAtlas::Entry& entry = atlas.Get(*glyph.font, glyph.id, raster);
            const Vec2 origin = corner + glyph.origin;
            if (entry.page)
                list.AddQuad(*entry.page, {origin + entry.rect.min * size, origin + entry.rect.max * size}, entry.uv,
                             color);
        }
    };

    // Every outline goes under every letter, or it would cut through the joins.
    if (paint.outline > 0) {
        // It fades ahead of the letters, since it shows through them.
        const float opacity = paint.color.a * list.GetPen().alpha;
        // The letters' alpha counts twice: at 0.5, with the pen and the outline at 1, the outline
        // gets 1 * 0.5 * 0.5 = 0.25.
        paintGlyphs(paint.outline, paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * opacity));
    }
    paintGlyphs(0, paint.color);
}
