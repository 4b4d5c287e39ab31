#pragma once

#include "Engine/Assets/Codec.h"
#include "GamePlay/BaseBuilding/Base/ResourceMaker/SlotConfig.h"

// Content gives a list of slots as their number.
template <>
struct Codec<SlotList> : PlainCodec<SlotList> {
    static void Read(const Node& node, SlotList& slots, const Reader&) { slots.resize(ReadAs<std::uint8_t>(node)); }
};
