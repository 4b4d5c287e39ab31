#pragma once

#include "Engine/Prelude.h"

class EnumSo_ResourceType;

// One ingredient of a recipe.
struct resourceAndPrice {
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    int Price = 0;
};

// The recipe for one unit of a product. It is an asset, so that every level of a base offers the same one.
class ResourcesToProduce : public Asset {
public:
    Ref<::EnumSo_ResourceType> EnumSo_ResourceType;
    // In seconds.
    float ProduceTime = 10;
    std::vector<resourceAndPrice> RequirementResourcesToProduce;
};
