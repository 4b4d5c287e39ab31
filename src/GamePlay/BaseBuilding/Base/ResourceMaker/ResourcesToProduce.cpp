#include "@ResourcesToProduce"

#include "@EnumSo_ResourceType"
#include "Engine/Assets/Describe.h"

DESCRIBE(ResourcesToProduce, Asset) {
    FIELDS(EnumSo_ResourceType, ProduceTime, RequirementResourcesToProduce);
}
