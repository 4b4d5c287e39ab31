#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourcesToProduce.h"

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Describe.h"

DESCRIBE(ResourcesToProduce, Asset) {
    FIELDS(EnumSo_ResourceType, ProduceTime, RequirementResourcesToProduce);
}
