#pragma once

#include <boost/describe.hpp>

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Graphic.h"

// Stretches a sprite over its rectangle, nine-sliced when the sprite has a border. Without one it is plain colour.
class Image : public Graphic {
public:
    // From the left, from the bottom, and clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };
    BOOST_DESCRIBE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial)

    Ref<Sprite> sprite;
    bool preserveAspect = false;
    // How much of it is shown, from 0 to 1.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    // How a widget shows its state on the image, leaving its own sprite and colour to others.
    Ref<Sprite> overrideSprite;
    Color tint;

    // The part of its object's rectangle that the whole sprite covers.
    Rect SpriteRect() const;

    void Draw(DrawList& list) override;

private:
    Rect FilledPartOf(const Rect& area) const;
};
