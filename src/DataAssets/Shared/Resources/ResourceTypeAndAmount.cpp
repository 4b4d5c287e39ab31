/*
 * Turns each member of a content mapping into one line of the list, with its key read as the kind
 * and its value as the amount.
 */
#include "DataAssets/Shared/Resources/ResourceTypeAndAmount.h"

void Codec<std::vector<ResourceTypeAndAmount>>::Read(const Node& node, std::vector<ResourceTypeAndAmount>& lines,
                                                     const Reader& reader) {
    lines.clear();
    for (const Node& member : node.Members()) {
        // The key is wrapped as a node of its own, so {Coin: 50} gives the kind Coin with amount
        // 50.
        const auto kind = ReadAs<Ref<EnumSo_ResourceType>>(member.WithText(member.Key()), reader);
        if (std::ranges::any_of(lines, [&](const auto& line) { return line.enumSo_ResourceType == kind; }))
            member.Fail("the list names this kind twice");
        lines.push_back({ReadAs<int>(member), kind});
    }
}
