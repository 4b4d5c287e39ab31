#pragma once

#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"
#include "Engine/Prelude.h"

// One ingredient of a recipe.
struct resourceAndPrice {
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
    int Price = 0;
};

// The ingredients as a cost, for the one way to pay.
std::vector<ResourceTypeAndAmount> CostOf(const std::vector<resourceAndPrice>& ingredients);

// The recipe for one unit of a product. It is an asset, so that every level of a base offers the same one.
class ResourcesToProduce : public Asset {
public:
    Ref<::EnumSo_ResourceType> EnumSo_ResourceType;
    // In seconds.
    float ProduceTime = 10;
    std::vector<resourceAndPrice> RequirementResourcesToProduce;
};
