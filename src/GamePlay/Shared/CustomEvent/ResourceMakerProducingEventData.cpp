/*
 * Builds the text keys that tell production slots apart. Each kind has its own prefix, so equal
 * indices do not collide: index 2 gives "Simple_2" or "Farm_2".
 */
#include "GamePlay/Shared/CustomEvent/ResourceMakerProducingEventData.h"

#include <fmt/format.h>

namespace ResourceMakerEventSlotKeys {

std::string ForSimpleSlot(std::size_t slot) {
    return fmt::format("Simple_{}", slot);
}

std::string ForFarmSlot(std::size_t plot) {
    return fmt::format("Farm_{}", plot);
}

// The text between the two indices keeps pen 1, slot 11 ("Pen_1_Slot_11") apart from pen 11, slot
// 1 ("Pen_11_Slot_1").
std::string ForPenSlot(std::size_t pen, std::size_t slot) {
    return fmt::format("Pen_{}_Slot_{}", pen, slot);
}

std::string ForGarageSlot(std::size_t car, std::size_t slot) {
    return fmt::format("Garage_Car_{}_Slot_{}", car, slot);
}

} // namespace ResourceMakerEventSlotKeys
