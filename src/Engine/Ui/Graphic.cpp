/*
 * Describes raycastTarget alone; popMaterial is left to the material modifiers.
 */
#include "Engine/Ui/Graphic.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Graphic, Drawable) {
    FIELDS(raycastTarget);
}
