#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

// The largest rectangle of a size's shape that fits inside `area`, at its centre.
Rect FitInside(const Rect& area, Vec2 size);

// Stretches the sprite over `area`, keeping its borders at their size, or smaller where they would not fit.
// Only the part inside `shown` is drawn.
void AddSliced(DrawList& list, const Sprite& sprite, const Rect& area, const Rect& shown, Color color);

// The part of the stretched sprite that a clock's hand covers in `turns` from twelve; negative is anticlockwise.
void AddSweep(DrawList& list, const Sprite& sprite, const Rect& area, float turns, Color color);
