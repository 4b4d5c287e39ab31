/*
 * Describes the identity assets; only the resource kind has a field to list.
 */
#include "DataAssets/Shared/EnumSo/EnumSo.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(EnumSo_Base, Asset) {}
DESCRIBE(EnumSo_DockMenu, Asset) {}
DESCRIBE(EnumSo_AudioPool, Asset) {}

DESCRIBE(EnumSo_ResourceType, Asset) {
    FIELDS(producerBase);
}
