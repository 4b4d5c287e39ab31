#include "Engine/Ui/Image.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Ui/ImageShapes.h"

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
    const Sprite& shown = overrideSprite ? *overrideSprite : sprite ? *sprite : Sprite::White();
    if (fillMethod == FillMethod::Radial && fillAmount < 1)
        AddSweep(list, shown, area, fillReversed ? -fillAmount : fillAmount, color * tint);
    else
        AddSliced(list, shown, area, FilledPartOf(area), color * tint);
}

Rect Image::FilledPartOf(const Rect& area) const {
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    const float hidden = area.Size()[axis] * (1 - Clamp01(fillAmount));
    Rect part = area;
    if (fillReversed)
        part.min[axis] += hidden;
    else
        part.max[axis] -= hidden;
    return part;
}
