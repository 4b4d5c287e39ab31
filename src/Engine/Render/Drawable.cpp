/*
 * Describes `color` and `sortingOrder` as a drawable's fields; `material` is not among them.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(Drawable, Component) {
    FIELDS(color, sortingOrder);
}
