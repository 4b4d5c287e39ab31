/*
 * Rasterises a glyph on its first request and serves it from a map afterwards. Images are packed
 * on shelves, rows of equal height across a page. Nothing is freed singly: entries and shelves
 * point at pages, so a new frame drops all three together or none.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <array>

namespace {

// Must stay ascending for the binary search in Raster::For.
constexpr std::array pixelSizes{12, 16, 23, 32, 45, 64, 90, 128, 180, 256};
// Small text is rasterised finer than the screen, which keeps it sharp wherever it falls between pixels.
constexpr float oversampling = 1.4f;
constexpr float finestOversampled = 90;

constexpr float quartersPerPixel = 4;
constexpr float widestOutline = 0.5f;

// Empty texels around a glyph, so that filtering never reaches its neighbour.
constexpr int margin = 1;
constexpr int shelfStep = 8;

} // namespace

GlyphAtlas::Raster GlyphAtlas::Raster::For(float screenSize, float outline) {
    // A size of 20 wants 28 and takes 32; 80 wants 90, not 112; 100 is past the oversampled range
    // and takes 128. Anything above 256 takes 256.
    const float wanted = std::max(screenSize, std::min(screenSize * oversampling, finestOversampled));
    const int pixelSize = *std::lower_bound(pixelSizes.begin(), pixelSizes.end() - 1, wanted);
    const float growth = std::clamp(outline, 0.0f, widestOutline) * static_cast<float>(pixelSize);
    return {pixelSize, static_cast<int>(std::lround(growth * quartersPerPixel))};
}

void GlyphAtlas::SetFrame(std::int64_t number) {
    if (std::exchange(frame, number) != number && PageCount() > pageLimit) {
        entries.clear();
        shelves.clear();
        pages.clear();
    }
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, std::uint32_t glyph, Raster raster) {
    const Key key{glyph, raster, &font};
    if (const auto found = entries.find(key); found != entries.end())
        return found->second;
    const float growth = static_cast<float>(raster.growth) / quartersPerPixel;
    // The right side runs first, so a glyph that fails to rasterise leaves no entry behind.
    return entries[key] = Add(font.Rasterise(glyph, raster.pixelSize).Grown(growth), raster.pixelSize);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image, int pixelSize) {
    const glm::ivec2 size = image.size + 2 * margin;
    // The empty entry is stored as well, so such a glyph is not rasterised again at every request.
    if (image.coverage.empty() || size.x > pageSize || size.y > pageSize)
        return {};

    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += size.x;
    shelf.page->Write(corner + margin, image.size, image.coverage);

    // The corner is the image's top left with y up. A corner of (2, 20) and a size of 10 by 24 pad
    // to 12 by 26, so the bottom left is (1, -5).
    const Vec2 bottomLeft(image.corner.x - margin, image.corner.y + margin - size.y);
    const auto em = static_cast<float>(pixelSize);
    return {shelf.page, {bottomLeft / em, (bottomLeft + Vec2(size)) / em}, shelf.page->Uv(corner, size)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a multiple of the step, 26 to 32, so that glyphs of similar height share a
    // shelf.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.next.x + size.x <= pageSize)
            return shelf;

    if (pages.empty() || freeRow + height > pageSize) {
        // A deque leaves its pages in place as it grows, which keeps the pointers in entries and
        // shelves good.
        pages.emplace_back(glm::ivec2(pageSize), Texture::Format::Coverage);
        freeRow = 0;
    }
    shelves.push_back({&pages.back(), {0, freeRow}, height});
    freeRow += height;
    return shelves.back();
}
