#pragma once

#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Texture.h"

// A piece of art on one of the atlas's pages. Its name is its drawing's path: "goods/Wheat".
class Sprite : public Asset {
public:
    static constexpr float artUnitsPerWorldUnit = 100;

    // Empty when there is no such sprite.
    static Ref<Sprite> Find(std::string_view name);
    // Solid white on the interface's page, so that plain colour shares a draw call with the art around it.
    static Sprite& White();

    // In world units, around the pivot.
    Rect Bounds() const { return {-pivot * size / artUnitsPerWorldUnit, (1.0f - pivot) * size / artUnitsPerWorldUnit}; }
    // The texture coordinates of the bottom left and top right corners.
    Rect Uv() const { return texture->Uv(texelCorner, texelSize); }
    // Premultiplied. Not for a sprite with an opaque page of its own.
    Picture ReadTexels() const;
    // It has a border, and nothing shows through the part inside it. The first call reads the texels.
    bool HasSolidMiddle() const;

    Ref<Texture> texture;
    // In the drawing's own units, which are logical pixels in the interface.
    Vec2 size{};
    // A fraction of the size.
    Vec2 pivot{};
    // The edges that do not stretch: (left, bottom) and (right, top).
    Vec2 borderMin{}, borderMax{};
    glm::ivec2 texelCorner{}, texelSize{};

private:
    mutable std::optional<bool> solidMiddle;
};
