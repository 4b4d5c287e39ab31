/*
 * Reads a recipe's ingredients in the layout of an ordinary cost, and turns them back into one for
 * payment.
 */
#include "GamePlay/BaseBuilding/Base/ResourceMaker/ResourcesToProduce.h"

#include "Engine/Assets/Describe.h"

// Written like any other cost, so no kind stands twice: each ingredient is checked alone.
template <>
struct Codec<std::vector<resourceAndPrice>> : PlainCodec<std::vector<resourceAndPrice>> {
    static void Read(const Node& node, std::vector<resourceAndPrice>& ingredients, const Reader& reader) {
        // Appends to the list and does not clear it first.
        for (const ResourceTypeAndAmount& line : ReadAs<std::vector<ResourceTypeAndAmount>>(node, reader))
            ingredients.push_back({line.enumSo_ResourceType, line.Amount});
    }
};

std::vector<ResourceTypeAndAmount> CostOf(const std::vector<resourceAndPrice>& ingredients) {
    std::vector<ResourceTypeAndAmount> cost;
    cost.reserve(ingredients.size());
    for (const auto& [kind, price] : ingredients)
        cost.push_back({price, kind});
    return cost;
}

DESCRIBE(ResourcesToProduce, Asset) {
    FIELDS(EnumSo_ResourceType, ProduceTime, RequirementResourcesToProduce);
}
