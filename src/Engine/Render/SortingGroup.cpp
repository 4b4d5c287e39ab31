/*
 * Describes `sortingOrder` as the one field of a sorting group.
 */
#include "Engine/Render/SortingGroup.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(SortingGroup, Component) {
    FIELDS(sortingOrder);
}
