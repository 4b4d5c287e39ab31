/*
 * Describes RectMask, which has no fields, as its presence is what counts.
 */
#include "Engine/Ui/RectMask.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(RectMask, Component) {}
