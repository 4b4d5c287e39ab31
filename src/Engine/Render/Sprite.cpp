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
    texture->ReadRows(texelCorner.y, texelSize.y, [&](int, int rowCount, const std::uint8_t* texels) {
        for (int y = 0; y < rowCount; ++y, row += texelSize.x)
            std::memcpy(row, texels + sizeof(*row) * (y * texture->Size().x + texelCorner.x),
                        sizeof(*row) * texelSize.x);
    });
    return picture;
}
