#pragma once

#include "Engine/Prelude.h"

// The ids of the game's notifications.
class GeneralManager_MobileNotif_SlotNotifId : public Component {
public:
    static constexpr int DailyReminderId = 900001;
    static constexpr int AllProductionCompletedId = 900002;

    // From the time when every slot had a notification of its own. Such ids are still cancelled, never scheduled.
    static int FromSlotKey(std::string_view slotKey);
};
