#include "Engine/Render/Sprite.h"

#include <cstring>

#include "Engine/Core/Service.h"
#include "Engine/Render/Atlas.h"

Ref<Sprite> Sprite::Find(std::string_view name) {
    return Service<Atlas>().Find(name);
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
