/*
 * Draws the sprite as a single quad in the object's space, or nothing when it has none.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Assets/Describe.h"
#include "Engine/Render/DrawList.h"

DESCRIBE(SpriteRenderer, Drawable) {
    FIELDS(sprite, flipX, flipY);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite)
        return;
    const Rect bounds = sprite->Bounds();
    const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
    // Flipping swaps the rectangle's sides about the pivot: x from -1 to 3 becomes 1 to -3, which
    // mirrors the art.
    list.AddQuad(*sprite->texture, {bounds.min * flip, bounds.max * flip}, sprite->Uv(), color);
}
