#pragma once

#include "DataAssets/Shared/EnumSo/EnumSo.h"
#include "Engine/Assets/Codec.h"

// One line of a cost or a grant.
struct ResourceTypeAndAmount {
    int Amount = 0;
    Ref<EnumSo_ResourceType> enumSo_ResourceType;
};

// Content writes a list of them as {Coin: 50, WoodPlank: 2}; the order is kept, and no kind may stand twice.
template <>
struct Codec<std::vector<ResourceTypeAndAmount>> : PlainCodec<std::vector<ResourceTypeAndAmount>> {
    static void Read(const Node& node, std::vector<ResourceTypeAndAmount>& lines, const Reader& reader);
};
