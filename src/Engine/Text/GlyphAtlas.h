#pragma once

#include <deque>
#include <map>

#include "Engine/Render/Texture.h"
#include "Engine/Text/Font.h"

// Keeps the glyphs that labels draw, on a few texture pages that all of them share.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    static constexpr int pageLimit = 4;

    // How finely glyphs are rasterised. There are few of these, so a zoom or a scale animation reuses them.
    struct Raster {
        int pixelSize = 0;
        // The width of an outline, in quarters of a pixel.
        int growth = 0;

        // For text that is so many real pixels to the em, with an outline of so many ems.
        static Raster For(float screenSize, float outline = 0);
        auto operator<=>(const Raster&) const = default;
    };

    struct Entry {
        // Null for a glyph without a shape.
        Texture* page = nullptr;
        // In ems from the glyph's origin.
        Rect rect;
        Rect uv;
    };

    // An entry is good until the frame ends. When a frame has filled more pages than the limit, the next one starts
    // empty and brings back only what is still drawn.
    void SetFrame(std::int64_t number);
    const Entry& Get(const Font& font, std::uint32_t glyph, Raster raster);

    int PageCount() const { return static_cast<int>(pages.size()); }
    int GlyphCount() const { return static_cast<int>(entries.size()); }

private:
    struct Key {
        std::uint32_t glyph;
        Raster raster;
        const Font* font;

        auto operator<=>(const Key&) const = default;
    };

    // A row of glyphs of about one height.
    struct Shelf {
        Texture* page;
        glm::ivec2 next;
        int height;
    };

    Entry Add(const GlyphImage& image, int pixelSize);
    Shelf& ShelfFor(glm::ivec2 size);

    std::map<Key, Entry> entries;
    std::deque<Texture> pages;
    std::vector<Shelf> shelves;
    // The first row of the last page that no shelf has.
    int freeRow = 0;
    std::int64_t frame = 0;
};
