/*
 * Finds sprites by name, leaves loading to the atlas, and reads a sprite's texels back out of its
 * page. HasSolidMiddle scans such a copy and remembers the answer.
 */
#include "Engine/Render/Sprite.h"

#include <cstring>

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Atlas.h"

namespace {

struct CommonSprites {
    Ref<Sprite> white = Sprite::Find("ui/White");
};

} // namespace

DESCRIBE(Sprite, Asset) {
    type.LoadWith([](const std::string& name) -> std::unique_ptr<Asset> { return Service<Atlas>().Load(name); });
}

Ref<Sprite> Sprite::Find(std::string_view name) {
    return Assets().Find<Sprite>(name);
}

Sprite& Sprite::White() {
    return *Service<CommonSprites>().white;
}

Picture Sprite::ReadTexels() const {
    Picture picture{texelSize, std::vector<Picture::Pixel>(static_cast<std::size_t>(texelSize.x) * texelSize.y)};
    Picture::Pixel* row = picture.pixels.data();
    // Rows arrive at the page's full width and perhaps in several bands, so `row` carries on from
    // one band to the next. Only the sprite's own columns are copied.
    texture->ReadRows(texelCorner.y, texelSize.y, [&](int, int rowCount, const std::uint8_t* texels) {
        for (int y = 0; y < rowCount; ++y, row += texelSize.x)
            std::memcpy(row, texels + sizeof(*row) * (y * texture->Size().x + texelCorner.x),
                        sizeof(*row) * texelSize.x);
    });
    return picture;
}

bool Sprite::HasSolidMiddle() const {
    if (solidMiddle)
        return *solidMiddle;
    // Without a border, or on a page of another format, the answer is no and no texels are read.
    // Otherwise it starts as yes, until a translucent texel is found.
    solidMiddle = borderMin + borderMax != Vec2(0) && texture->TexelFormat() == Texture::Format::Rgba;
    if (!*solidMiddle)
        return false;

    const Picture picture = ReadTexels();
    const Vec2 density = Vec2(texelSize) / size;
    // Rows count from the top, so the top border gives the first row and the bottom border the
    // end. At two texels to a unit, a border of 10 skips 20 texels.
    const glm::ivec2 from = Vec2(borderMin.x, borderMax.y) * density;
    const glm::ivec2 to = texelSize - glm::ivec2(Vec2(borderMax.x, borderMin.y) * density);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (picture.pixels[y * texelSize.x + x][3] < 255)
                solidMiddle = false;
    return *solidMiddle;
}
