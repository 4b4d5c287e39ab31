#include "Engine/Text/GlyphImage.h"

namespace {

constexpr int solid = 255;

int CoverageAt(const GlyphImage& image, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < image.size.x && y < image.size.y;
    return inside ? image.coverage[y * image.size.x + x] : 0;
}

bool IsBuried(const GlyphImage& image, int x, int y) {
    return std::min({CoverageAt(image, x - 1, y), CoverageAt(image, x + 1, y), CoverageAt(image, x, y - 1),
                     CoverageAt(image, x, y + 1)}) == solid;
}

} // namespace

// Presses a disc onto every pixel of the shape's edge. Stroking the curves instead would turn the small loops of
// Persian letters inside out and leave holes in them.
GlyphImage GlyphImage::Grown(float radius) const {
    if (radius <= 0 || coverage.empty())
        return *this;

    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // How far inside the disc each of its pixels lies, in the units of coverage: a half-covered pixel's edge is half
    // a pixel further back than a full one's.
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            depths.push_back(static_cast<int>((radius - glm::length(Vec2(x, y))) * solid));

    GlyphImage grown{corner + glm::ivec2(-reach, reach), size + 2 * reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.size.x) * grown.size.y);
    const auto press = [&](int x, int y, int covered) {
        for (int row = 0; row < side; ++row) {
            std::uint8_t* pixels = &grown.coverage[(y + row) * grown.size.x + x];
            for (int column = 0; column < side; ++column)
                pixels[column] = std::clamp<int>(depths[row * side + column] + covered, pixels[column], solid);
        }
    };

    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (IsBuried(*this, x, y))
                grown.coverage[(y + reach) * grown.size.x + x + reach] = solid;
            else if (const int covered = CoverageAt(*this, x, y); covered > 0)
                press(x, y, covered);
        }
    }
    return grown;
}
