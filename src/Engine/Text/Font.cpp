/*
 * Opens one font file twice, with HarfBuzz for shaping and measuring and with FreeType for
 * drawing. Glyph ids from Shape are what Ink and Rasterise take, as both libraries number the
 * glyphs of the same file alike. Rasterise works through FreeType's single face, whose size and
 * loaded glyph each call replaces.
 */
#include "Engine/Text/Font.h"

#include <span>

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "Engine/Core/Handle.h"

namespace {

// FreeType returns zero for success.
void Check(FT_Error error) {
    if (error)
        throw std::runtime_error(fmt::format("FreeType failed with error {}", error));
}

// The packaged Noto Sans Arabic sets the three dots of پ with the single one on top, which Persian never does. Dots
// that stand so below the baseline are turned over.
void PointDotsDown(FT_Outline& outline) {
    const auto heightOf = [](std::span<const FT_Vector> contour) {
        return std::ranges::max(contour, {}, &FT_Vector::y).y;
    };
    std::vector<std::span<FT_Vector>> dots;
    // FreeType stores the index of each contour's last point. With 3 and 7, the first contour has
    // points 0 to 3 and the second 4 to 7, which is why first moves on to last + 1.
    for (int first = 0; const int last : std::span(outline.contours, outline.n_contours)) {
        const std::span contour(outline.points + std::exchange(first, last + 1), outline.points + last + 1);
        // A contour whose highest point is negative lies wholly below the baseline.
        if (heightOf(contour) < 0)
            dots.push_back(contour);
    }
    if (dots.size() != 3)
        return;
    std::ranges::sort(dots, {}, heightOf);
    // Sorted by their tops, the dots show where the single one is by the wider gap. Tops of -300,
    // -290 and -100 leave gaps of 10 and 190, so the single dot is on top and the group is turned;
    // with the wider gap below, it stays.
    if (heightOf(dots[2]) - heightOf(dots[1]) <= heightOf(dots[1]) - heightOf(dots[0]))
        return;

    // Taking each height from the sum of top and bottom mirrors the group within its own extent.
    // From -100 down to -400 the sum is -500, so -100 becomes -400 and the reverse.
    const FT_Pos topAndBottom = heightOf(dots[2]) + std::ranges::min(dots[0], {}, &FT_Vector::y).y;
    for (const auto dot : dots)
        for (FT_Vector& point : dot)
            point.y = topAndBottom - point.y;
}

} // namespace

struct Font::Libraries {
    Handle<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 0;

    // Members are destroyed in reverse order, so the face must stand after the library: closing
    // the library first would free the face before its own handle does.
    Handle<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Handle<FT_FaceRec, FT_Done_Face> face;
};

Font::Font(const std::filesystem::path& file) : libraries(std::make_unique<Libraries>()) {
    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!bytes)
        throw std::runtime_error(fmt::format("The font {} cannot be read", file.string()));
    // HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so these
    // local handles may end with the constructor.
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    libraries->shaper.reset(hb_font_create(tables.get()));
    libraries->unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));

    FT_Library freeType = nullptr;
    Check(FT_Init_FreeType(&freeType));
    // Owned before the next check can throw, so that a failure to open the face still frees the
    // library.
    libraries->freeType.reset(freeType);
    FT_Face face = nullptr;
    Check(FT_New_Face(freeType, file.c_str(), 0, &face));
    libraries->face.reset(face);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(libraries->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text goes in, with begin and the length of the run, so clusters are indexes into
    // the whole text and not into the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("fa", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(libraries->shaper.get(), buffer.get(), nullptr, 0);
    // HarfBuzz returns a right-to-left run from left to right, so it is turned back into reading
    // order.
    if (rightToLeft)
        hb_buffer_reverse(buffer.get());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = libraries->unitsPerEm;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    // The shaper keeps its default scale, the font's own units: an advance of 500 at 1000 units to
    // the em becomes 0.5.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({.font = this,
                          .id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = static_cast<float>(places[i].x_advance) / em,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em});
    return glyphs;
}

Rect Font::Ink(std::uint32_t glyph) const {
    hb_glyph_extents_t box{};
    hb_font_get_glyph_extents(libraries->shaper.get(), glyph, &box);
    // The height runs down from the top, so it is negative.
    return {Vec2(box.x_bearing, box.y_bearing + box.height) / libraries->unitsPerEm,
            Vec2(box.x_bearing + box.width, box.y_bearing) / libraries->unitsPerEm};
}

GlyphImage Font::Rasterise(std::uint32_t glyph, int pixelSize) const {
    FT_Face face = libraries->face.get();
    Check(FT_Set_Pixel_Sizes(face, 0, pixelSize));
    // Hinting would pull joined letters apart.
    Check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    // The outline must change between loading and rendering, since rendering turns it into the
    // bitmap.
    PointDotsDown(face->glyph->outline);
    Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL));

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top},
                     .size = {bitmap.width, bitmap.rows}};
    for (std::ptrdiff_t y = 0; y < image.size.y; ++y) {
        // Rows lie pitch bytes apart, which can be more than their width, so each is copied
        // without its padding.
        const std::span row(bitmap.buffer + y * bitmap.pitch, bitmap.width);
        image.coverage.insert(image.coverage.end(), row.begin(), row.end());
    }
    return image;
}
