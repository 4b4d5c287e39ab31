#include "GamePlay/Shared/MobileNotif/GeneralManager_MobileNotif_SlotNotifId.h"

#include "Engine/Assets/Describe.h"

DESCRIBE(GeneralManager_MobileNotif_SlotNotifId, Component) {}

// Slot keys are ASCII, so their bytes are the UTF-16 units that the ids were made from.
int GeneralManager_MobileNotif_SlotNotifId::FromSlotKey(std::string_view slotKey) {
    std::uint32_t hash = 17;
    for (const unsigned char unit : slotKey)
        hash = hash * 31 + unit;
    return static_cast<int>(hash & 0x7fffffff);
}
