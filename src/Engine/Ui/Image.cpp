/*
 * Draws a sprite over its rectangle: finds the area, picks the sprite to show, swaps in another
 * material for strongly shrunk art, and leaves the geometry to AddSweep or AddSliced.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/Shader.h"
#include "Engine/Ui/ImageShapes.h"

namespace {

// Beyond this, plain filtering skips so many texels that outlines turn ragged.
constexpr float mostTexelsPerPixel = 2.8f;

struct ShrunkArt {
    Material material{Shader::Find("Sprites/Shrunk")};
};

void SmoothIfShrunk(DrawList& list, const Sprite& sprite, const Rect& area) {
    const Vec2 texelsPerPixel = Vec2(sprite.texelSize) / (area.Size() * list.PixelsPerUnit());
    // Both axes must be past the limit: 512 texels over 128 pixels make 4 and switch, over 256
    // they make 2 and do not. A material already on the pen is kept.
    if (std::min(texelsPerPixel.x, texelsPerPixel.y) <= mostTexelsPerPixel || list.GetPen().material)
        return;
    DrawList::Pen pen = list.GetPen();
    pen.material = Service<ShrunkArt>().material.WithStencil(pen.material.GetStencil());
    list.SetPen(std::move(pen));
}

} // namespace

DESCRIBE(Image, Graphic) {
    FIELDS(sprite, preserveAspect, fillAmount, fillMethod, fillReversed);
}

Rect Image::SpriteRect() const {
    return sprite && preserveAspect ? FitInside(Owner().LocalRect(), sprite->size) : Owner().LocalRect();
}

void Image::Draw(DrawList& list) {
    const Rect area = SpriteRect();
    if (fillAmount <= 0 || !list.IsVisible(area))
        return;
    // The area still follows the image's own sprite, even when another is shown in its place.
    const Sprite& shown = overrideSprite ? *overrideSprite : sprite ? *sprite : Sprite::White();
    SmoothIfShrunk(list, shown, area);
    if (fillMethod == FillMethod::Radial && fillAmount < 1)
        AddSweep(list, shown, area, fillReversed ? -fillAmount : fillAmount, color * tint);
    else
        AddSliced(list, shown, area, FilledPartOf(area), color * tint);
}

Rect Image::FilledPartOf(const Rect& area) const {
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    // At 0.25 of a width of 200, 150 is hidden: the first 50 stay, or the last 50 when reversed. A
    // full radial fill also comes here and hides nothing.
    const float hidden = area.Size()[axis] * (1 - Clamp01(fillAmount));
    Rect part = area;
    if (fillReversed)
        part.min[axis] += hidden;
    else
        part.max[axis] -= hidden;
    return part;
}
