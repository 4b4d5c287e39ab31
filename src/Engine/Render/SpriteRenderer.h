#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

// Draws a sprite with its pivot on the object, a hundred of the drawing's units to one of the object's.
class SpriteRenderer : public Drawable {
public:
    Ref<Sprite> sprite;
    // About the pivot.
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawList& list) override;
};
