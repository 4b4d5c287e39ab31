#pragma once

#include <string>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Ref.h"

class Base_DataContainer;
class EnumSo_ResourceType;

// What the three production channels carry.
struct ResourceMakerProducingEventData {
    Ref<Base_DataContainer> BaseDataContainer;
    Ref<EnumSo_ResourceType> ResourceType;
    // The zero instant once the unit has been collected.
    DateTime FinishTimeUtc;
    std::string SlotKey;
};

// A key names a slot only within its own base. Indices count from 0.
namespace ResourceMakerEventSlotKeys {

std::string ForSimpleSlot(std::size_t slot);
std::string ForFarmSlot(std::size_t plot);
std::string ForPenSlot(std::size_t pen, std::size_t slot);
std::string ForGarageSlot(std::size_t car, std::size_t slot);

} // namespace ResourceMakerEventSlotKeys
