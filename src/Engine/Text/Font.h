#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Text/GlyphImage.h"

class Font;

// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    const Font* font;
    std::uint32_t id;
    // The first of the characters that it stands for.
    int character;
    float advance;
    Vec2 offset;
};

// One font file: HarfBuzz shapes with it and FreeType draws it.
class Font {
public:
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t character) const;

    // Shapes the characters from begin to end, which run in one direction; those around them decide how the ends
    // join. The glyphs come in reading order.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const;

    // The box around a glyph's shape, in ems from its origin.
    Rect Ink(std::uint32_t glyph) const;

    // The shape at so many pixels to the em.
    GlyphImage Rasterise(std::uint32_t glyph, int pixelSize) const;

private:
    struct Libraries;
    std::unique_ptr<Libraries> libraries;
};
